#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace shapes {

// The catalogue side of the shape editor: the rows of Shapes in Code order, the current row, a new row
// not yet saved, and the save, move, delete and go-to commands. Database errors come out as db::DbError.
class ShapeCatalogue final
{
public:
    enum class SaveResult {
        Saved,
        Duplicate, // a new row whose number another shape has: the new row stays for correction
        Invalid,   // the text does not read as a shape: nothing is written
    };

    explicit ShapeCatalogue(db::Database &db);

    // Reads the codes again and goes to the last row (the highest Code); false when the table is empty.
    bool open();
    int count() const { return int(m_codes.size()); }
    // 0-based place of the current row; -1 when there is none or a new row is shown.
    int index() const { return m_new ? -1 : m_index; }
    bool isNew() const { return m_new; }
    bool isEmpty() const { return m_codes.isEmpty() && !m_new; }
    // The stored number of the current row (0 for a new row).
    int currentCode() const;
    // The stored text of the current row, or the text a new row started with.
    QString currentText() const;

    SaveResult save(int code, const QString &text);

    bool previous();
    bool next();
    bool goTo(int code);

    // A new row: the default catalogue text, or `text` when copying the shown shape.
    void appendNew();
    void appendCopy(const QString &text);
    // Drops a new row that was not saved and goes back to where it was appended.
    void cancelNew();

    // Asks `confirm` twice; only two yes answers delete the current row. A new row is just dropped.
    bool remove(const std::function<bool()> &confirm);

private:
    void reload(int goToCode);

    db::Database &m_db;
    QList<int> m_codes;
    int m_index = -1;
    bool m_new = false;
    QString m_newText;
};

} // namespace shapes
