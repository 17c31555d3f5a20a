// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"
#include "FormPyramid.h"
#include "FormSimon.h"
#include "FormTrump.h"

// Creates and destroys the program's windows; the members' declaration order, not this list,
// decides which is constructed first.
Windows::Windows()
    : Pyramid(new TFormPyramid)
    , Trump(new TFormTrump)
    , Simon(new TFormSimon)
{
}

Windows::~Windows()
{
    delete Simon;
    delete Trump;
    delete Pyramid;
}

void Windows::ShowMain()
{
    Pyramid->show();
    Pyramid->activateWindow();
}
