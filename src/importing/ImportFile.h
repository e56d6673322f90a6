#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace importing {

// A customer's file as the import reads it: bounded, and told apart by its content, not its name.
class ImportFile final
{
    Q_DECLARE_TR_FUNCTIONS(importing::ImportFile)

public:
    // More than any schedule or machine file a shop receives; a larger file is refused unread.
    static constexpr qint64 MaxBytes = 50LL * 1024 * 1024;

    enum class Format { MachineFile, Schedule };

    // The whole file, or nullopt with `error` set (missing, unreadable, too large).
    static std::optional<QByteArray> read(const QString &path, QString *error);

    // A file whose first record starts with "BF" is a machine file; anything else a schedule.
    static Format formatOf(const QByteArray &content);

    // One preview or command line describing the line a row makes: item, amount × length, shape, weight.
    static QString lineText(int itemKey, double amount, double length, int shapeNum, bool newShape,
                            double weight);
};

} // namespace importing
