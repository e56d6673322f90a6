/*
 * Loads a customer's file into memory under a size limit, tells a machine file from a schedule by
 * its bytes, and words the one-line description of an order line. The content that read() returns
 * is what formatOf() expects.
 */
#include "importing/ImportFile.h"

#include "printing/BvbsReader.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace importing {

std::optional<QByteArray> ImportFile::read(const QString &path, QString *error)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The file %1 cannot be read.").arg(path);
        return std::nullopt;
    }
    // Read one byte past the limit rather than trusting the size a special file reports.
    QByteArray content = file.read(MaxBytes + 1);
    // At most one byte over the limit has been loaded here; a file of exactly MaxBytes passes.
    if (content.size() > MaxBytes) {
        if (error)
            *error = tr("The file %1 is larger than %2 MB; nothing was read.")
                         .arg(path)
                         .arg(MaxBytes / (1024LL * 1024));
        return std::nullopt;
    }
    // A read that fails midway still returns the bytes it got, so without this test a truncated
    // file would pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = tr("The file %1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return content;
}

ImportFile::Format ImportFile::formatOf(const QByteArray &content)
{
    return printing::bvbs::RecordReader::looksLikeMachineFile(content) ? Format::MachineFile
                                                                       : Format::Schedule;
}

QString ImportFile::lineText(int itemKey, double amount, double length, int shapeNum, bool newShape,
                             double weight)
{
    // A new shape has no number until the append, so shapeNum is ignored for it.
    const QString shape = newShape ? tr("new shape") : tr("shape %1").arg(shapeNum);
    //: item number, amount × length in metres, the shape, the weight
    return tr("item %1, %2 × %3 m, %4, %5 kg")
        .arg(itemKey)
        .arg(QString::number(amount, 'g', 15), QString::number(length, 'g', 15), shape,
             QString::number(weight, 'f', 2));
}

} // namespace importing
