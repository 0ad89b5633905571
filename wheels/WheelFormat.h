// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel line format, read in one place: the expansion, the analysis, the wheel search's tools, the
// benchmarks and the fuzzers all read wheel records and wheel files through it. Plain C++, no Qt.
//
// A wheel line is a record of 3 to 9 tokens, the pieces between single blanks (empty pieces included: n
// blanks make n + 1 tokens); each token is a position among the N numbers the wheel is applied to, 1 to N,
// written as core/ParseInt reads a whole number. A record of fewer or more tokens is no wheel line and yields
// nothing; a token that is no whole number, or names no position from 1 to N, stops the reading there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace WheelFormat {

// A set of positions: bit p - 1 set means position p.
using LineMask = std::uint64_t;

inline constexpr int MaxNumbers = 60;
inline constexpr int MinLineSize = 3;
inline constexpr int MaxLineSize = 9;

enum class Outcome {
    Line,          // the record is a wheel line
    NoLine,        // fewer than 3 or more than 9 tokens: the record yields nothing
    NotAnInteger,  // a token is not a whole number (an empty token included)
    NoSuchPosition // a token names no position from 1 to N
};

struct Line {
    Outcome outcome = Outcome::NoLine;
    int size = 0;                                      // positions read, for a Line
    std::array<std::uint8_t, MaxLineSize> positions{}; // in the record's order, repeats kept
    std::string_view token;                            // the offending token, for the two failures
    int position = 0;                                  // the offending value, for NoSuchPosition

    // The positions as a set ("5 5 9" holds 5 and 9).
    LineMask mask() const noexcept;
};

// Reads one record for a wheel applied to `numbers` numbers (0 to 60).
Line readLine(std::string_view record, int numbers) noexcept;

// The usual record in one pass: 3 to 9 tokens of one to three digits between single blanks. take(value) is
// handed each token's value in order and may refuse it (false). False when the record is not of that kind
// or a value was refused; reading it token by token (readLine) then tells what it is.
template <typename Take> bool readPlainPositions(std::string_view record, Take &&take)
{
    int size = 0;
    int value = 0;
    int digits = 0;
    const auto endToken = [&] {
        if (digits == 0 || size == MaxLineSize || !take(value))
            return false;
        ++size;
        value = 0;
        digits = 0;
        return true;
    };
    for (const char c : record) {
        if (c == ' ') {
            if (!endToken())
                return false;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            value = value * 10 + (c - '0');
            ++digits;
        } else {
            return false;
        }
    }
    return endToken() && size >= MinLineSize;
}

// Where records come from, for the texts that name the failing one.
struct Source {
    enum class Kind { Wheel, File };
    Kind kind = Kind::Wheel;
    std::string name; // UTF-8: the wheel's name, or the file's name as the user gives it

    static Source wheel(std::string_view name) { return {Kind::Wheel, std::string(name)}; }
    static Source file(std::string_view name) { return {Kind::File, std::string(name)}; }

    // "Record 3 of the wheel "4if6-6-12"", "Line 3 of the file "w.txt"".
    std::string record(std::int64_t number) const;
};

// An error of the wheel format; what() is the whole text for the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes as a message shows them: control characters, a backslash and bytes that are no part of valid
// UTF-8 written as \xNN (a backslash as \\), everything else as it is.
std::string shown(std::string_view bytes);

// The text for a record that failed (NotAnInteger or NoSuchPosition), naming the source and the record
// (counted from 1 over all records):
//   Record 3 of the wheel "W": 'x' is not a valid integer value
//   Record 3 of the wheel "W" names position 13, but the wheel is applied to 12 numbers (positions 1 to 12): "4 13 5"
std::string errorText(const Line &line, const Source &source, std::int64_t number, int numbers,
                      std::string_view record);

// What a reading of many records gives.
struct Lines {
    int numbers = 0;                        // N
    std::vector<LineMask> lines;            // the wheel lines, in order, repeats kept
    std::int64_t records = 0;               // records read, wheel lines or not
    std::int64_t skippedCount = 0;          // records that were no wheel line
    std::vector<std::int64_t> firstSkipped; // the numbers (from 1) of the first of them, at most MaxSkippedShown

    static constexpr std::size_t MaxSkippedShown = 20;
};

// Reads records one after the other; a failing one throws Error naming the source and the record.
class Reader {
public:
    Reader(int numbers, Source source);
    void read(std::string_view record);
    const Lines &lines() const { return m_lines; }
    Lines take() { return std::move(m_lines); }

private:
    Lines m_lines;
    Source m_source;
};

// The records of a stored wheel.
Lines readRecords(std::span<const std::string> records, int numbers, const Source &source);

// A wheel text: its lines end with CR LF, LF or CR (one line break after the last line or none). Besides
// the errors of its lines, a text without a single wheel line is refused with an Error naming the source.
Lines readText(std::string_view text, int numbers, const Source &source);

// The wheel text file at path (native encoding), as readText; a file that cannot be read throws Error
// naming it and the system's reason.
Lines readFile(const std::string &path, int numbers);

// "lines 2, 5 and 9" or "line 4" with "and 12 more" when more were skipped than firstSkipped holds; empty
// when none was skipped.
std::string skippedText(const Lines &lines);

} // namespace WheelFormat
