// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the benchmarks that need widgets: Qt on its offscreen platform,
// every timer driven by hand, the fonts as the program installs them, and the
// card sheet loaded before any sprite paints.
#include "Application.h"
#include "BenchSheet.h"
#include "FormTrump.h"
#include "Timer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
const TFormTrump* sheet = nullptr;
}

const TFormTrump& BenchSheet()
{
    return *sheet;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", VELMORA_OFFSCREEN_PLATFORM); // a screen the window fits, as the tests have
    QApplication app(argc, argv);
    TTimer::SetManualTicks(true);
    InitApplication();
    TFormTrump trump;
    sheet = &trump;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
