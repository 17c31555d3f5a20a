// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
constexpr double SecondsPerDay = 86400.0;
constexpr long long DaysFrom1899To1970 = 25569; // 1899-12-30 .. 1970-01-01
} // namespace

double Now()
{
    using namespace std::chrono;
    return LocalDateTime(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double LocalDateTime(std::int64_t msSinceEpoch)
{
    // Whole seconds rounded down, so that an instant before 1970 keeps its
    // milliseconds positive.
    const std::int64_t ms = ((msSinceEpoch % 1000) + 1000) % 1000;
    // With ms taken off, the division is exact: -1 gives ms 999 and secs -1, where a plain -1 /
    // 1000 would truncate to 0.
    const std::time_t secs = static_cast<std::time_t>((msSinceEpoch - ms) / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    // The zone's offset at that instant turns UTC seconds into local ones: at UTC+9, instant 0
    // becomes 32400 s, a result of 25569.375.
    const double localSecs = static_cast<double>(secs + local.tm_gmtoff) + static_cast<double>(ms) / 1000.0;
    return DaysFrom1899To1970 + localSecs / SecondsPerDay;
}

void DecodeTime(double t, std::uint16_t& hour, std::uint16_t& min, std::uint16_t& sec, std::uint16_t& msec)
{
    // The sign is dropped with the whole days, so -1.25 and 1.25 both read as 06:00.
    double fraction = std::fabs(t - std::trunc(t));
    // Round to the millisecond so that 61:05 stored as a double does not read as 61:04.999.
    long long ms = std::llround(fraction * SecondsPerDay * 1000.0);
    // Rounding can reach a full day, which would read as hour 24; the last millisecond,
    // 23:59:59.999, stands in for it.
    if (ms >= 86400000LL)
        ms = 86399999LL;
    hour = static_cast<std::uint16_t>(ms / 3600000);
    min = static_cast<std::uint16_t>(ms / 60000 % 60);
    sec = static_cast<std::uint16_t>(ms / 1000 % 60);
    msec = static_cast<std::uint16_t>(ms % 1000);
}

std::string Format(const std::string& format, std::initializer_list<long long> args)
{
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch != '%') {
            out += ch;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + static_cast<std::size_t>(format[j++] - '0');
        if (j >= format.size() || format[j] != 'd' || arg == args.end()) {
            // Only the percent sign is copied and i stays on it, so the loop copies the rest as
            // plain text: "%5x" comes out whole, as does "%d" once the arguments run out.
            out += ch; // not an integer field we know: keep the text as it stands
            continue;
        }
        std::string digits = std::to_string(*arg++);
        // The width is a minimum: "%3d" pads 7 with two spaces but leaves 1234 uncut.
        if (digits.size() < width)
            out.append(width - digits.size(), ' ');
        out += digits;
        // Resumes at the 'd', which the loop's own step then passes.
        i = j;
    }
    return out;
}
