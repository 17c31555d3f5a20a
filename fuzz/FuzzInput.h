// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes read front to back as small numbers. Past the end every
// read gives 0, so any input, however short, decodes to some sequence of events.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool Empty() const { return pos_ >= size_; }

    std::uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | U8() << 8); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(U16()) | static_cast<std::uint32_t>(U16()) << 16; }

    // A pointer coordinate: mostly on or near a window of usual size, sometimes
    // anywhere a 16-bit window system can report, now and then any int at all.
    int Coord()
    {
        const std::uint8_t kind = U8();
        if (kind < NearShare)
            return static_cast<int>(U16() % NearSpan) - NearMargin;
        if (kind < NearShare + WideShare)
            return static_cast<std::int16_t>(U16());
        return static_cast<std::int32_t>(U32());
    }

private:
    static constexpr std::uint8_t NearShare = 200;
    static constexpr std::uint8_t WideShare = 50;
    static constexpr int NearSpan = 1200;
    static constexpr int NearMargin = 100;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
