// SPDX-License-Identifier: GPL-3.0-or-later
#include "portraits/FaceArchive.h"

#include <QFile>

// Defaulted here, not in the header, because destroying or move-assigning a std::unique_ptr<QFile>
// needs the complete QFile type, which the header only forward-declares.
FaceArchive::FaceArchive() = default;
FaceArchive::~FaceArchive() = default;
FaceArchive::FaceArchive(FaceArchive&& other) noexcept = default;
FaceArchive& FaceArchive::operator=(FaceArchive&& other) noexcept = default;

bool FaceArchive::Open(const QString& path)
{
    Close();
    if (path.isEmpty())
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    // Stored only once the open succeeds, so a failed Open leaves IsOpen false.
    file_ = std::move(file);
    return true;
}

void FaceArchive::Close()
{
    file_.reset();
}

bool FaceArchive::IsOpen() const
{
    return file_ != nullptr;
}

qint64 FaceArchive::ReadAt(qint64 position, std::span<char> buffer) const
{
    if (!file_ || position < 0 || position >= file_->size() || !file_->seek(position))
        return 0;
    qint64 got = 0;
    const auto wanted = static_cast<qint64>(buffer.size());
    // QFile::read may return fewer bytes than asked, so this loops until the span is full or a
    // read returns 0 or -1.
    while (got < wanted) {
        const qint64 n = file_->read(buffer.data() + got, wanted - got);
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}
