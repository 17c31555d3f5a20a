// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFormTrump;

// The card sheet the benchmarks' sprites paint from, made before any runs.
const TFormTrump& BenchSheet();
