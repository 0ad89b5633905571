// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel line format, read in one place.
#include "wheels/WheelFormat.h"

#include "core/ParseInt.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace WheelFormat {

LineMask Line::mask() const noexcept
{
    LineMask mask = 0;
    for (int i = 0; i < size; ++i)
        mask |= LineMask(1) << (positions[size_t(i)] - 1);
    return mask;
}

namespace {

// The usual record, each position from 1 to numbers.
bool readPlainLine(std::string_view record, int numbers, Line &line) noexcept
{
    int size = 0;
    if (!readPlainPositions(record, [&](int value) {
            if (value < 1 || value > numbers)
                return false;
            line.positions[size_t(size++)] = std::uint8_t(value);
            return true;
        }))
        return false;
    line.outcome = Outcome::Line;
    line.size = size;
    return true;
}

} // namespace

Line readLine(std::string_view record, int numbers) noexcept
{
    numbers = std::clamp(numbers, 0, MaxNumbers);
    Line line;
    if (readPlainLine(record, numbers, line))
        return line;
    line = Line();
    const auto tokens = std::count(record.begin(), record.end(), ' ') + 1;
    if (tokens < MinLineSize || tokens > MaxLineSize)
        return line;
    size_t start = 0;
    for (std::ptrdiff_t t = 0; t < tokens; ++t) {
        size_t end = record.find(' ', start);
        if (end == std::string_view::npos)
            end = record.size();
        const std::string_view token = record.substr(start, end - start);
        const auto position = ParseInt::parseInt32(token);
        if (!position) {
            line.outcome = Outcome::NotAnInteger;
            line.token = token;
            return line;
        }
        if (*position < 1 || *position > numbers) {
            line.outcome = Outcome::NoSuchPosition;
            line.token = token;
            line.position = *position;
            return line;
        }
        line.positions[size_t(t)] = std::uint8_t(*position);
        start = end + 1;
    }
    line.outcome = Outcome::Line;
    line.size = int(tokens);
    return line;
}

std::string Source::record(std::int64_t number) const
{
    if (kind == Kind::File)
        return "Line " + std::to_string(number) + " of the file \"" + name + "\"";
    return "Record " + std::to_string(number) + " of the wheel \"" + name + "\"";
}

namespace {

// The length of the valid UTF-8 sequence at the start of bytes, 0 when there is none.
size_t utf8Sequence(std::string_view bytes)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    const std::uint32_t least = length == 3 ? 0x800u : length == 4 ? 0x10000u : 0x80u;
    if (code < least || (code >= 0xd800u && code <= 0xdfffu) || code > 0x10ffffu)
        return 0;
    // The C1 control characters are no more printable than the C0 ones.
    if (code < 0xa0u)
        return 0;
    return length;
}

void appendEscaped(std::string &out, unsigned char byte)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xfu];
}

} // namespace

std::string shown(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte < 0x20 || byte == 0x7f) {
            appendEscaped(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out += char(byte);
            ++i;
        } else if (const size_t length = utf8Sequence(bytes.substr(i)); length != 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            appendEscaped(out, byte);
            ++i;
        }
    }
    return out;
}

std::string errorText(const Line &line, const Source &source, std::int64_t number, int numbers, std::string_view record)
{
    if (line.outcome == Outcome::NotAnInteger)
        return source.record(number) + ": '" + shown(line.token) + "' is not a valid integer value";
    const std::string n = std::to_string(numbers);
    return source.record(number) + " names position " + std::to_string(line.position) +
           ", but the wheel is applied to " + n + " numbers (positions 1 to " + n + "): \"" + shown(record) + "\"";
}

Reader::Reader(int numbers, Source source) : m_source(std::move(source))
{
    m_lines.numbers = numbers;
}

void Reader::read(std::string_view record)
{
    const std::int64_t number = ++m_lines.records;
    const Line line = readLine(record, m_lines.numbers);
    switch (line.outcome) {
    case Outcome::Line:
        m_lines.lines.push_back(line.mask());
        return;
    case Outcome::NoLine:
        ++m_lines.skippedCount;
        if (m_lines.firstSkipped.size() < Lines::MaxSkippedShown)
            m_lines.firstSkipped.push_back(number);
        return;
    case Outcome::NotAnInteger:
    case Outcome::NoSuchPosition:
        break;
    }
    throw Error(errorText(line, m_source, number, m_lines.numbers, record));
}

Lines readRecords(std::span<const std::string> records, int numbers, const Source &source)
{
    Reader reader(numbers, source);
    for (const std::string &record : records)
        reader.read(record);
    return reader.take();
}

Lines readText(std::string_view text, int numbers, const Source &source)
{
    Reader reader(numbers, source);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            reader.read(text.substr(start));
            break;
        }
        reader.read(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    if (reader.lines().lines.empty())
        throw Error("The " + std::string(source.kind == Source::Kind::File ? "file" : "wheel") + " \"" + source.name +
                    "\" holds no wheel line: a wheel line is 3 to 9 positions from 1 to " + std::to_string(numbers) +
                    " separated by single blanks.");
    return reader.take();
}

Lines readFile(const std::string &path, int numbers)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Error("Cannot open file \"" + path + "\". " + std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw Error("Cannot read file \"" + path + "\". " + std::strerror(errno));
    return readText(text, numbers, Source::file(path));
}

std::string skippedText(const Lines &lines)
{
    if (lines.skippedCount == 0)
        return {};
    std::string text = lines.skippedCount == 1 ? "line " : "lines ";
    const size_t shownCount = lines.firstSkipped.size();
    const std::int64_t more = lines.skippedCount - std::int64_t(shownCount);
    for (size_t i = 0; i < shownCount; ++i) {
        if (i > 0)
            text += (i + 1 == shownCount && more == 0) ? " and " : ", ";
        text += std::to_string(lines.firstSkipped[i]);
    }
    if (more > 0)
        text += " and " + std::to_string(more) + " more";
    return text;
}

} // namespace WheelFormat
