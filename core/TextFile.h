// SPDX-License-Identifier: GPL-3.0-or-later
// The program's text files: single-byte (Latin-1, the same bytes on every system), CR LF after every
// line, the last one included. Reading accepts CR LF, a lone LF and a lone CR; a line break after the
// last line adds no further line.
#pragma once

#include "core/LineList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>
#include <vector>

class QIODevice;

namespace TextFile {

// Writes every line followed by CR LF. Throws TessarayError::cannotCreate naming fileName on a failed write.
void writeLines(QIODevice &device, const LineList &lines, const QString &fileName);
void writeLines(QIODevice &device, const QStringList &lines, const QString &fileName);

// Replaces the file whole: the lines go to a temporary file beside it, whose data is flushed to the
// disk before it takes the old file's place. A write, flush or rename that fails (a full disk, a file
// too large for the system's limit, a folder that is gone) throws TessarayError::cannotCreate with the
// file's name and the system's reason, and leaves the old file as it was. A link is followed: the file
// it points to is replaced.
//
// The temporary file is named "<file>.~tessaray-<process id>-XXXXXX". A process killed before it could
// remove its temporaries leaves them behind; the next save into that folder removes those of processes
// that no longer run (and nothing else: not a name of any other form, not a link, not another user's file).
void save(const QString &fileName, const LineList &lines);
void save(const QString &fileName, const QStringList &lines);

// The same, line by line as the lines come, without holding them: append() writes into the temporary
// file, commit() puts it in the file's place. A writer destroyed before its commit removes its temporary
// and leaves the old file as it was.
class LineWriter {
public:
    explicit LineWriter(const QString &fileName);
    ~LineWriter();
    LineWriter(const LineWriter &) = delete;
    LineWriter &operator=(const LineWriter &) = delete;

    void append(std::string_view utf8Line);
    qsizetype count() const { return m_count; }
    void commit();

private:
    class File;
    // Writes out the slice filled so far.
    void flush();
    void writeBytes(QByteArrayView bytes);

    std::unique_ptr<File> m_file;
    QString m_fileName;
    QByteArray m_buffer; // of fixed size: the slice being filled, then room
    qsizetype m_used = 0;
    qsizetype m_count = 0;
};

// A write past the system's file size limit (ulimit -f) ends the process with a signal, leaving its
// temporary file and saying nothing; once this is called such a write fails instead, and is reported and
// cleaned up as on a full disk. Both programs call it first thing.
void failWritesPastTheSizeLimit();

// Removes the temporaries that processes killed while saving left in the folder (see save()). Saves and
// batches do this themselves; returns how many were removed.
int removeLeftTemporaries(const QString &folder);

// Many files replaced whole at once, each as save() does, while the disk's flush is paid once for the
// lot instead of once a file: add() writes each into its temporary file, commit() makes them durable
// together and then renames each over its file, in the order added. A batch not committed leaves no
// temporary file behind. A batch never writes through a symbolic link: its files go into folders shared
// with others, where a planted link could point anywhere, so add() refuses a name that is a link.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch &) = delete;
    SaveBatch &operator=(const SaveBatch &) = delete;

    // Writes the file's temporary; on a failure nothing of this file remains and the files added before
    // it are still waiting for commit().
    void add(const QString &fileName, const LineList &lines);
    // Files added since the last commit.
    qsizetype size() const;

    // On a failure throws naming the first file that did not take its place; the files before it are in
    // place, the temporaries of the rest are removed. Either way the batch is empty afterwards.
    void commit();
    // How many files the last commit() put in place, also when it threw.
    qsizetype placed() const { return m_placed; }

private:
    class Pending;
    std::vector<std::unique_ptr<Pending>> m_files;
    std::vector<QByteArray> m_cleanedFolders; // where the temporaries left by killed processes are gone
    qsizetype m_placed = 0;
};

// The file's bytes; throws TessarayError::cannotOpen with the system's reason.
QByteArray readAll(const QString &fileName);

// The name by which the system knows the file. A name that is not valid UTF-8 reaches the program (from
// the file dialog or a folder listing) with U+FFFD in place of each byte that does not fit; when no file
// has the plain encoding of such a name, the file of its folder whose name reads the same is the one
// meant. Several such files make the name ambiguous, which throws.
QByteArray nativeName(const QString &fileName);

// Calls lineFn(QByteArrayView line) for each line of bytes.
template <typename LineFn> void forEachLine(QByteArrayView bytes, LineFn &&lineFn)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    const char *start = p;
    while (p != end) {
        if (*p == '\r' || *p == '\n') {
            lineFn(QByteArrayView(start, p - start));
            if (*p == '\r' && p + 1 != end && p[1] == '\n')
                ++p;
            start = ++p;
        } else {
            ++p;
        }
    }
    if (start != end)
        lineFn(QByteArrayView(start, end - start));
}

// A file read a slice at a time, cut into lines as forEachLine cuts bytes held whole (a CR LF split
// between two slices is one line break), so the memory needed does not grow with the file.
class LineReader {
public:
    // Opens the file by the name the system knows it by (nativeName); throws TessarayError::cannotOpen.
    explicit LineReader(const QString &fileName);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // The file's size in bytes when it is a regular file, else -1; and the bytes read so far.
    qint64 size() const { return m_size; }
    qint64 position() const { return m_position; }

    // Calls lineFn(QByteArrayView line) for each line the next slice ends; the last line also when the
    // file ends without a line break. Returns false once the whole file was read. A failed read throws
    // TessarayError::cannotOpen.
    template <typename LineFn> bool readSlice(LineFn &&lineFn)
    {
        const qint64 got = readBytes();
        if (got == 0) {
            if (!m_partial.isEmpty())
                lineFn(QByteArrayView(m_partial));
            m_partial.clear();
            return false;
        }
        const char *p = m_slice.constData();
        const char *end = p + got;
        if (m_afterCr && *p == '\n')
            ++p;
        m_afterCr = false;
        const char *start = p;
        while (p != end) {
            if (*p == '\r' || *p == '\n') {
                if (m_partial.isEmpty()) {
                    lineFn(QByteArrayView(start, p - start));
                } else {
                    m_partial.append(start, p - start);
                    lineFn(QByteArrayView(m_partial));
                    m_partial.clear();
                }
                if (*p == '\r') {
                    if (p + 1 == end)
                        m_afterCr = true;
                    else if (p[1] == '\n')
                        ++p;
                }
                start = ++p;
            } else {
                ++p;
            }
        }
        m_partial.append(start, end - start);
        return true;
    }

private:
    qint64 readBytes();

    QString m_fileName;
    [[maybe_unused]] int m_fd = -1;
    [[maybe_unused]] void *m_handle = nullptr; // the QFile where the system's calls are not used
    qint64 m_size = -1;
    qint64 m_position = 0;
    QByteArray m_slice;
    QByteArray m_partial; // the start of a line the last slice did not end
    bool m_afterCr = false;
};

QStringList splitLines(QByteArrayView bytes);
QStringList readLines(const QString &fileName);

} // namespace TextFile
