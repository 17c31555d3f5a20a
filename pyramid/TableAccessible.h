// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes Qt's accessibility describe the Pyramid table and its cards through
// the window's KeyboardTable. Only installs a lookup: nothing is made until an
// assistive technology asks. Safe to call more than once.
void InstallTableAccessibility();
