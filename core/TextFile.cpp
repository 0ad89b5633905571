// SPDX-License-Identifier: GPL-3.0-or-later
// The program's text files: single-byte, CR LF after every line.
#include "core/TextFile.h"

#include "core/TessarayError.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <string_view>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype FlushSize = 1 << 16;

// Appends one line in the single-byte encoding, then CR LF. A character the encoding cannot hold is
// refused rather than written as something else.
void appendLine(QByteArray &buffer, QStringView line, const QString &fileName, qsizetype lineIndex)
{
    for (const QChar c : line)
        if (c.unicode() > 0xff)
            throw TessarayError::cannotCreate(
                fileName,
                QStringLiteral("Line %1 holds the character \"%2\", which a single-byte text file cannot hold.")
                    .arg(QString::number(lineIndex + 1), QString(c)));
    buffer.append(line.toLatin1());
    buffer.append("\r\n", 2);
}

void appendLine(QByteArray &buffer, std::string_view utf8, const QString &fileName, qsizetype lineIndex)
{
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii)
        return appendLine(buffer, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), fileName, lineIndex);
    buffer.append(utf8.data(), qsizetype(utf8.size()));
    buffer.append("\r\n", 2);
}

// A slice and the line that completes it, for lines of any usual length.
constexpr qsizetype SliceRoom = FlushSize + 1024;

// Copies an ASCII line and CR LF to out, which has room for both, without a call into the C library for
// each line (its copy costs more than a short line's few bytes). False when a byte is beyond ASCII: what
// was copied then means nothing.
bool copyAsciiLine(char *out, std::string_view line)
{
    unsigned char bytes = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        out[i] = line[i];
        bytes |= static_cast<unsigned char>(line[i]);
    }
    out[line.size()] = '\r';
    out[line.size() + 1] = '\n';
    return bytes < 0x80;
}

qsizetype lineCount(const LineList &lines)
{
    return lines.count();
}

qsizetype lineCount(const QStringList &lines)
{
    return lines.size();
}

void appendLineAt(QByteArray &buffer, const LineList &lines, qsizetype i, const QString &fileName)
{
    appendLine(buffer, lines.utf8(i), fileName, i);
}

void appendLineAt(QByteArray &buffer, const QStringList &lines, qsizetype i, const QString &fileName)
{
    appendLine(buffer, lines[i], fileName, i);
}

// Hands the file's bytes to emit in pieces of about FlushSize bytes, the last one possibly empty.
template <typename Lines, typename Emit> void formatLines(const Lines &lines, const QString &fileName, Emit &&emit)
{
    QByteArray buffer;
    buffer.reserve(FlushSize + 256);
    for (qsizetype i = 0; i < lineCount(lines); ++i) {
        appendLineAt(buffer, lines, i, fileName);
        if (buffer.size() >= FlushSize) {
            emit(buffer);
            buffer.resize(0); // unlike clear(), keeps the room reserved
        }
    }
    emit(buffer);
}

template <typename Lines> void writeToDevice(QIODevice &device, const Lines &lines, const QString &fileName)
{
    formatLines(lines, fileName, [&](const QByteArray &bytes) {
        if (!bytes.isEmpty() && device.write(bytes) != bytes.size())
            throw TessarayError::cannotCreate(fileName, device.errorString());
    });
}

} // namespace

void TextFile::writeLines(QIODevice &device, const LineList &lines, const QString &fileName)
{
    writeToDevice(device, lines, fileName);
}

void TextFile::writeLines(QIODevice &device, const QStringList &lines, const QString &fileName)
{
    writeToDevice(device, lines, fileName);
}

void TextFile::LineWriter::append(std::string_view utf8Line)
{
    const auto size = qsizetype(utf8Line.size());
    if (size + 2 > m_buffer.size() - m_used)
        flush();
    if (size + 2 <= m_buffer.size() - m_used && copyAsciiLine(m_buffer.data() + m_used, utf8Line)) {
        m_used += size + 2;
    } else {
        // Beyond ASCII (or longer than the room) the line takes the long way, which refuses a character the
        // encoding cannot hold.
        QByteArray line;
        appendLine(line, utf8Line, m_fileName, m_count);
        if (line.size() > m_buffer.size() - m_used)
            flush();
        if (line.size() <= m_buffer.size() - m_used) {
            std::copy(line.cbegin(), line.cend(), m_buffer.data() + m_used);
            m_used += line.size();
        } else {
            writeBytes(line);
        }
    }
    ++m_count;
    if (m_used >= FlushSize)
        flush();
}

void TextFile::LineWriter::flush()
{
    if (m_used == 0)
        return;
    writeBytes(QByteArrayView(m_buffer.constData(), m_used));
    m_used = 0;
}

#ifdef Q_OS_WIN

// Windows: Qt's save file, unbuffered so that every failed write is seen before the commit.

namespace {
template <typename Lines> void saveAtomically(const QString &fileName, const Lines &lines)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TessarayError::cannotCreate(fileName, file.errorString());
    TextFile::writeLines(file, lines, fileName);
    if (!file.commit())
        throw TessarayError::cannotCreate(fileName, file.errorString());
}
} // namespace

void TextFile::save(const QString &fileName, const LineList &lines)
{
    saveAtomically(fileName, lines);
}

void TextFile::save(const QString &fileName, const QStringList &lines)
{
    saveAtomically(fileName, lines);
}

// A file saved already, counted until the commit.
class TextFile::SaveBatch::Pending {};

TextFile::SaveBatch::SaveBatch() = default;
TextFile::SaveBatch::~SaveBatch() = default;

// Each file takes its place as it is added: the system's file API offers no cheaper durable batch.
void TextFile::SaveBatch::add(const QString &fileName, const LineList &lines)
{
    save(fileName, lines);
    m_files.push_back(std::make_unique<Pending>());
}

qsizetype TextFile::SaveBatch::size() const
{
    return qsizetype(m_files.size());
}

void TextFile::SaveBatch::commit()
{
    m_placed = size();
    m_files.clear();
}

class TextFile::LineWriter::File : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
};

TextFile::LineWriter::LineWriter(const QString &fileName)
    : m_file(std::make_unique<File>(fileName)), m_fileName(fileName), m_buffer(SliceRoom, Qt::Uninitialized)
{
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TessarayError::cannotCreate(fileName, m_file->errorString());
}

TextFile::LineWriter::~LineWriter() = default;

void TextFile::LineWriter::writeBytes(QByteArrayView bytes)
{
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size())
        throw TessarayError::cannotCreate(m_fileName, m_file->errorString());
}

void TextFile::LineWriter::commit()
{
    flush();
    if (!m_file->commit())
        throw TessarayError::cannotCreate(m_fileName, m_file->errorString());
}

int TextFile::removeLeftTemporaries(const QString &)
{
    return 0;
}

void TextFile::failWritesPastTheSizeLimit() {}

TextFile::LineReader::LineReader(const QString &fileName) : m_fileName(fileName), m_slice(FlushSize, Qt::Uninitialized)
{
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        throw TessarayError::cannotOpen(fileName, file->errorString());
    m_size = file->size();
    m_handle = file.release();
}

TextFile::LineReader::~LineReader()
{
    delete static_cast<QFile *>(m_handle);
}

qint64 TextFile::LineReader::readBytes()
{
    auto *file = static_cast<QFile *>(m_handle);
    const qint64 got = file->read(m_slice.data(), m_slice.size());
    if (got < 0)
        throw TessarayError::cannotOpen(m_fileName, file->errorString());
    m_position += got;
    return got;
}

QByteArray TextFile::nativeName(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

QByteArray TextFile::readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TessarayError::cannotOpen(fileName, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TessarayError::cannotOpen(fileName, file.errorString());
    return bytes;
}

#else

// Elsewhere: the system calls themselves, so each step's failure is seen and its errno reported.

namespace {

[[noreturn]] void failCreate(const QString &fileName, int error)
{
    throw TessarayError::cannotCreate(fileName, qt_error_string(error));
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Makes the renames in a folder durable. A failure is reported with fileName, which is in place by then
// but may not survive a crash. A folder that cannot be opened has nothing to sync through; a file system
// that cannot sync a folder says EINVAL and keeps its entries its own way.
void syncFolder(const QByteArray &folder, const QString &fileName)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0 && error != EINVAL)
        failCreate(fileName, error);
}

// What a temporary file's name adds to the name of the file it is to replace: this marker, the id of the
// process writing it, a hyphen and six letters or digits.
constexpr std::string_view TemporaryMarker = ".~tessaray-";
constexpr int TemporaryLetters = 6;

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The id of the process that named this temporary file, or 0 when the name is not one of ours.
pid_t temporaryOwner(std::string_view name)
{
    const size_t at = name.rfind(TemporaryMarker);
    if (at == std::string_view::npos || at == 0)
        return 0;
    const std::string_view rest = name.substr(at + TemporaryMarker.size());
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 9 || rest[0] == '0' || rest.size() != digits + 1 + TemporaryLetters ||
        rest[digits] != '-')
        return 0;
    for (size_t i = digits + 1; i < rest.size(); ++i)
        if (!isAsciiAlnum(rest[i]))
            return 0;
    pid_t pid = 0;
    for (size_t i = 0; i < digits; ++i)
        pid = pid * 10 + (rest[i] - '0');
    return pid;
}

// Removes the temporaries of processes that no longer run from the folder: regular files of this user
// named as temporaries are; a process that still runs (this one too) keeps its own.
int removeLeftTemporariesIn(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    while (const dirent *entry = ::readdir(dir)) {
        const pid_t owner = temporaryOwner(entry->d_name);
        if (owner <= 0 || owner == ::getpid())
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = prefix + entry->d_name;
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// Whether a symbolic link in the file's place is followed (its target replaced) or refused.
enum class Links { Follow, Refuse };

[[noreturn]] void refuseLink(const QString &fileName, const QByteArray &link)
{
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(link.constData(), target.data(), size_t(target.size()));
    target.resize(size > 0 ? qsizetype(size) : 0);
    throw TessarayError(QStringLiteral("\"%1\" is a symbolic link (to \"%2\"), and play files are never written "
                                       "through a link. Remove the link or choose another folder.")
                            .arg(QDir::toNativeSeparators(fileName), QFile::decodeName(target)));
}

// The temporary file beside the one it is to replace; removed unless it took that file's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString &fileName, Links links = Links::Follow)
        : m_fileName(fileName), m_target(TextFile::nativeName(fileName))
    {
        struct stat info;
        bool exists = ::lstat(m_target.constData(), &info) == 0;
        if (exists && S_ISLNK(info.st_mode) && links == Links::Refuse)
            refuseLink(m_fileName, m_target);
        if (exists && S_ISLNK(info.st_mode)) {
            if (char *resolved = ::realpath(m_target.constData(), nullptr)) {
                m_target = resolved;
                ::free(resolved);
            }
            exists = ::stat(m_target.constData(), &info) == 0;
        }
        m_folder = folderOf(m_target);
        if (exists && S_ISDIR(info.st_mode))
            failCreate(m_fileName, EISDIR);

        static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray stem = m_target;
        stem.append(TemporaryMarker.data(), qsizetype(TemporaryMarker.size()));
        stem += QByteArray::number(qint64(::getpid())) + '-';
        for (int attempt = 0; m_fd < 0; ++attempt) {
            m_temporary = stem;
            for (int i = 0; i < TemporaryLetters; ++i)
                m_temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
            m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && (errno != EEXIST || attempt == 100))
                failCreate(m_fileName, errno);
        }
        // The new file keeps the old one's permissions. Not every file system keeps them; the text is
        // what matters, so a refusal here stops nothing.
        if (exists)
            (void)::fchmod(m_fd, info.st_mode & 07777);
    }
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_placed)
            ::unlink(m_temporary.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    const QString &fileName() const { return m_fileName; }
    const QByteArray &folder() const { return m_folder; }
    int descriptor() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // A write may take fewer bytes than offered (a file growing past the size limit, a disk filling up);
    // the rest is offered again, and the call that takes nothing says why.
    void write(QByteArrayView bytes)
    {
        const char *p = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(m_fd, p, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                failCreate(m_fileName, written < 0 ? errno : EIO);
            p += written;
            left -= written;
        }
    }
    void syncData()
    {
#ifdef Q_OS_LINUX
        if (::fdatasync(m_fd) != 0)
#else
        if (::fsync(m_fd) != 0)
#endif
            failCreate(m_fileName, errno);
    }
    void close()
    {
        if (m_fd < 0)
            return;
        const int rc = ::close(m_fd);
        m_fd = -1;
        if (rc != 0 && errno != EINTR)
            failCreate(m_fileName, errno);
    }
    void replaceTarget()
    {
        if (::rename(m_temporary.constData(), m_target.constData()) != 0)
            failCreate(m_fileName, errno);
        m_placed = true;
    }

private:
    QString m_fileName;
    QByteArray m_target;
    QByteArray m_temporary;
    QByteArray m_folder;
    int m_fd = -1;
    bool m_placed = false;
};

template <typename Lines> void saveAtomically(const QString &fileName, const Lines &lines)
{
    TemporaryFile file(fileName);
    removeLeftTemporariesIn(file.folder());
    formatLines(lines, fileName, [&](const QByteArray &bytes) { file.write(bytes); });
    file.syncData();
    file.close();
    file.replaceTarget();
    syncFolder(file.folder(), fileName);
}

// Up to this many files a batch flushes each file's data; beyond it, the whole file system once.
constexpr size_t FewFiles = 8;

} // namespace

void TextFile::save(const QString &fileName, const LineList &lines)
{
    saveAtomically(fileName, lines);
}

void TextFile::save(const QString &fileName, const QStringList &lines)
{
    saveAtomically(fileName, lines);
}

class TextFile::LineWriter::File : public TemporaryFile {
public:
    using TemporaryFile::TemporaryFile;
};

TextFile::LineWriter::LineWriter(const QString &fileName)
    : m_file(std::make_unique<File>(fileName)), m_fileName(fileName), m_buffer(SliceRoom, Qt::Uninitialized)
{
    removeLeftTemporariesIn(m_file->folder());
}

TextFile::LineWriter::~LineWriter() = default;

void TextFile::LineWriter::writeBytes(QByteArrayView bytes)
{
    m_file->write(bytes);
}

void TextFile::LineWriter::commit()
{
    flush();
    m_file->syncData();
    m_file->close();
    m_file->replaceTarget();
    syncFolder(m_file->folder(), m_fileName);
}

int TextFile::removeLeftTemporaries(const QString &folder)
{
    return removeLeftTemporariesIn(nativeName(folder));
}

void TextFile::failWritesPastTheSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

class TextFile::SaveBatch::Pending : public TemporaryFile {
public:
    using TemporaryFile::TemporaryFile;
};

TextFile::SaveBatch::SaveBatch() = default;
TextFile::SaveBatch::~SaveBatch() = default;

void TextFile::SaveBatch::add(const QString &fileName, const LineList &lines)
{
    auto file = std::make_unique<Pending>(fileName, Links::Refuse);
    if (std::find(m_cleanedFolders.begin(), m_cleanedFolders.end(), file->folder()) == m_cleanedFolders.end()) {
        removeLeftTemporariesIn(file->folder());
        m_cleanedFolders.push_back(file->folder());
    }
    formatLines(lines, fileName, [&](const QByteArray &bytes) { file->write(bytes); });
    // The first few stay open to be flushed one by one when the batch stays small; the file system's flush
    // of a larger batch reports a failed write of any of its files through the first one.
#ifdef Q_OS_LINUX
    if (m_files.size() >= FewFiles)
        file->close();
#else
    if (m_files.size() >= FewFiles) {
        file->syncData();
        file->close();
    }
#endif
    m_files.push_back(std::move(file));
}

qsizetype TextFile::SaveBatch::size() const
{
    return qsizetype(m_files.size());
}

void TextFile::SaveBatch::commit()
{
    m_placed = 0;
    // However this ends, the batch is empty afterwards; the temporaries not in place go with it.
    struct Clear {
        std::vector<std::unique_ptr<Pending>> &files;
        ~Clear() { files.clear(); }
    } clear{m_files};
    if (m_files.empty())
        return;

#ifdef Q_OS_LINUX
    if (m_files.size() > FewFiles) {
        // syncfs() reports a failed write-back of the file system since the first file was opened: that
        // covers every file of the batch, though not which one failed, so none of them takes its place.
        if (::syncfs(m_files.front()->descriptor()) != 0)
            failCreate(m_files.front()->fileName(), errno);
    } else
#endif
    {
        for (const auto &file : m_files)
            if (file->isOpen())
                file->syncData();
    }
    for (const auto &file : m_files)
        file->close();

    std::vector<std::pair<QByteArray, QString>> folders; // each folder once, with its first file's name
    try {
        for (const auto &file : m_files) {
            file->replaceTarget();
            ++m_placed;
            bool known = false;
            for (const auto &folder : folders)
                known = known || folder.first == file->folder();
            if (!known)
                folders.emplace_back(file->folder(), file->fileName());
        }
    } catch (...) {
        for (const auto &[folder, fileName] : folders)
            try {
                syncFolder(folder, fileName);
            } catch (const TessarayError &) {
                // The rename's failure is the one to report.
            }
        throw;
    }
    for (const auto &[folder, fileName] : folders)
        syncFolder(folder, fileName);
}

QByteArray TextFile::nativeName(const QString &fileName)
{
    const QByteArray encoded = QFile::encodeName(fileName);
    struct stat info;
    if (!fileName.contains(QChar::ReplacementCharacter) || ::lstat(encoded.constData(), &info) == 0)
        return encoded;

    // Part by part: a part holding U+FFFD that no entry has in its plain encoding is looked up among the
    // folder's entries by the text their names read as.
    const QStringList parts = fileName.split(u'/');
    QByteArray path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray part = QFile::encodeName(parts[i]);
        if (parts[i].contains(QChar::ReplacementCharacter) && ::lstat((path + part).constData(), &info) != 0) {
            const QByteArray folder = path.isEmpty()    ? QByteArrayLiteral(".")
                                      : path.size() > 1 ? path.chopped(1)
                                                        : path;
            QByteArrayList matches;
            if (DIR *dir = ::opendir(folder.constData())) {
                while (const dirent *entry = ::readdir(dir))
                    if (QFile::decodeName(entry->d_name) == parts[i])
                        matches.append(QByteArray(entry->d_name));
                ::closedir(dir);
            }
            if (matches.size() > 1)
                throw TessarayError(QStringLiteral("The name \"%1\" fits %2 files of its folder, whose names differ "
                                                   "only in bytes that are not text (UTF-8); rename them.")
                                        .arg(QDir::toNativeSeparators(fileName), QString::number(matches.size())));
            if (matches.size() == 1)
                part = matches.front();
        }
        path += part;
        if (i + 1 < parts.size())
            path += '/';
    }
    return path;
}

TextFile::LineReader::LineReader(const QString &fileName) : m_fileName(fileName), m_slice(FlushSize, Qt::Uninitialized)
{
    m_fd = ::open(nativeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        throw TessarayError::cannotOpen(fileName, qt_error_string(errno));
    struct stat info;
    if (::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode))
        m_size = qint64(info.st_size);
}

TextFile::LineReader::~LineReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 TextFile::LineReader::readBytes()
{
    for (;;) {
        const ssize_t got = ::read(m_fd, m_slice.data(), size_t(m_slice.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw TessarayError::cannotOpen(m_fileName, qt_error_string(errno));
        m_position += qint64(got);
        return qint64(got);
    }
}

QByteArray TextFile::readAll(const QString &fileName)
{
    const int fd = ::open(nativeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw TessarayError::cannotOpen(fileName, qt_error_string(errno));
    QByteArray bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        bytes.reserve(qsizetype(info.st_size));
    char chunk[FlushSize];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw TessarayError::cannotOpen(fileName, qt_error_string(error));
        }
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

#endif

QStringList TextFile::splitLines(QByteArrayView bytes)
{
    QStringList lines;
    forEachLine(bytes, [&](QByteArrayView line) { lines.append(QString::fromLatin1(line)); });
    return lines;
}

QStringList TextFile::readLines(const QString &fileName)
{
    return splitLines(readAll(fileName));
}
