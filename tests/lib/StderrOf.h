// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// What a call writes on stderr.
template <typename F>
QByteArray StderrOf(F call)
{
    QTemporaryFile file;
    if (!file.open())
        return "cannot capture stderr";
    // Text buffered before the call must leave first, or it would be captured too.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    call();
    // Flushed before stderr is restored, or buffered output would miss the file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The writes moved the offset both descriptors share, so reading starts over.
    file.seek(0);
    return file.readAll();
}
