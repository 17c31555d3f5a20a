// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Date-times as days in a double: whole days since 1899-12-30 plus the fraction
// of the day, the form the game clock's start time is kept in.
double Now(); // current local date-time

// The local date-time, in the zone the process runs in, of the instant that
// lies msSinceEpoch milliseconds after 1970-01-01 00:00 UTC. Now() is this of
// the system clock.
double LocalDateTime(std::int64_t msSinceEpoch);

// Splits the time-of-day part of t (whole days are dropped) into its fields.
void DecodeTime(double t, std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec, std::uint16_t& msec);

// printf-style formatting restricted to integer fields ("%3d分%2d秒"): each %Nd
// takes the next argument right-aligned in N characters; %% is a percent sign.
// The format is UTF-8 and is copied through unchanged around the fields.
std::string Format(const std::string& format, std::initializer_list<long long> args);
