// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one wheel line into one combination line.
#include "generate/WheelExpander.h"

#include "generate/FormatCombinationLine.h"
#include "wheels/WheelFormat.h"

#include <algorithm>
#include <cstring>

WheelExpander::WheelExpander(std::span<const int> marked)
{
    m_count = int(std::min<size_t>(marked.size(), 60));
    for (int k = 1; k <= m_count; ++k)
        m_positions[size_t(k)] = std::uint8_t(marked[size_t(k - 1)]);
    m_ascending = true;
    for (int k = 1; k <= m_count; ++k) {
        const int number = marked[size_t(k - 1)];
        if (number < 1 || number > 99 || (k > 1 && number <= marked[size_t(k - 2)]))
            m_ascending = false;
        auto &text = m_text[size_t(k)];
        const int digits = number >= 10 ? 2 : 1;
        text[0] = char('0' + (digits == 2 ? number / 10 % 10 : number % 10));
        text[1] = digits == 2 ? char('0' + number % 10) : ' ';
        text[2] = ' ';
        m_textLength[size_t(k)] = std::uint8_t(digits + 1);
        m_bit[size_t(k)] = number >= 1 && number <= 64 ? std::uint64_t(1) << (number - 1) : 0;
    }
}

bool WheelExpander::expandAscending(std::string_view line, char *out, int &length, std::uint64_t &numbers) const
{
    // Ascending positions name ascending numbers, so the line needs no sorting, and distinct ones, so the mask
    // needs no check for repeats. Each number's text is copied four bytes at once: at most nine numbers of
    // three bytes and one byte beyond stay within the line's room.
    static_assert(9 * 3 + 1 <= MaxCombinationLineLength);
    char *p = out;
    int last = 0;
    std::uint64_t mask = 0;
    bool fits = true;
    if (!WheelFormat::readPlainPositions(line, [&](int value) {
            if (value <= last || value > m_count)
                return false;
            std::memcpy(p, m_text[size_t(value)].data(), 4);
            p += m_textLength[size_t(value)];
            const std::uint64_t bit = m_bit[size_t(value)];
            fits = fits && bit != 0;
            mask |= bit;
            last = value;
            return true;
        }))
        return false;
    length = int(p - out) - 1;
    numbers = fits ? mask : 0;
    return true;
}

WheelExpander::Result WheelExpander::expand(std::string_view line, char *out) const
{
    // The result is made here rather than filled in by the one-pass reading: read back at once in parts of
    // other sizes than written, it would stall the processor on every line.
    int plainLength = 0;
    std::uint64_t plainMask = 0;
    if (m_ascending && expandAscending(line, out, plainLength, plainMask))
        return {Outcome::Combination, plainLength, {}, 0, plainMask};
    const WheelFormat::Line read = WheelFormat::readLine(line, m_count);
    switch (read.outcome) {
    case WheelFormat::Outcome::NoLine:
        return {Outcome::NoCombination, 0, {}, 0};
    case WheelFormat::Outcome::NotAnInteger:
        return {Outcome::NotAnInteger, 0, read.token, 0};
    case WheelFormat::Outcome::NoSuchPosition:
        return {Outcome::NoSuchPosition, 0, read.token, read.position};
    case WheelFormat::Outcome::Line:
        break;
    }
    std::array<std::uint8_t, 9> numbers{};
    std::uint64_t mask = 0;
    bool fits = true;
    for (int t = 0; t < read.size; ++t) {
        const int number = m_positions[read.positions[size_t(t)]];
        numbers[size_t(t)] = std::uint8_t(number);
        const std::uint64_t bit = number >= 1 && number <= 64 ? std::uint64_t(1) << (number - 1) : 0;
        fits = fits && bit != 0 && (mask & bit) == 0;
        mask |= bit;
    }
    const int length = formatCombination(std::span(numbers.data(), size_t(read.size)), out);
    return {Outcome::Combination, length, {}, 0, fits ? mask : 0};
}
