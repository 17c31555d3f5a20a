// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"
#include "FormPyramid.h"
#include "FormSimon.h"
#include "FormTrump.h"

Windows::Windows()
    : FormTrump(std::make_unique<TFormTrump>())
    , FormPyramid(std::make_unique<TFormPyramid>(*FormTrump))
    , FormSimon(std::make_unique<TFormSimon>(*FormTrump))
{
    FormPyramid->MakeMainForm(); // closing it ends the program
}

Windows::~Windows() = default;

void Windows::ShowMain()
{
    FormPyramid->show();
    FormPyramid->activateWindow();
}
