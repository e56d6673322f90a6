/*
 * Walks through the stored shapes by a cached list of codes and an index into it, and saves, adds
 * or removes the current one. A new shape lives only in `m_newText` while `m_new` is set;
 * `previous` and `next` refuse to move until it is saved or cancelled. Texts are read from the
 * database on demand, and the code list is reloaded after each save or removal.
 */
#include "shapes/ShapeCatalogue.h"

#include "db/ShapeRepository.h"
#include "shapes/ShapeText.h"

namespace shapes {

ShapeCatalogue::ShapeCatalogue(db::Database &db) : m_db(db) {}

bool ShapeCatalogue::open()
{
    m_new = false;
    m_codes = db::ShapeRepository(m_db).codes();
    m_index = int(m_codes.size()) - 1;
    return m_index >= 0;
}

int ShapeCatalogue::currentCode() const
{
    if (m_new || m_index < 0 || m_index >= m_codes.size())
        return 0;
    return m_codes.at(m_index);
}

QString ShapeCatalogue::currentText() const
{
    if (m_new)
        return m_newText;
    if (m_index < 0 || m_index >= m_codes.size())
        return ShapeText::editorEmptyListLine();
    const auto row = db::ShapeRepository(m_db).find(m_codes.at(m_index));
    // Another workstation may have deleted it meanwhile: show an empty shape rather than fail.
    return row ? row->linesInfo : ShapeText::editorEmptyListLine();
}

ShapeCatalogue::SaveResult ShapeCatalogue::save(int code, const QString &text)
{
    if (!ShapeText::fromMemo(text).problem().isEmpty())
        return SaveResult::Invalid;
    db::ShapeRepository repo(m_db);
    if (m_new) {
        if (repo.exists(code))
            return SaveResult::Duplicate;
        repo.insert({code, text});
        m_new = false;
    } else if (m_index >= 0 && m_index < m_codes.size()) {
        // Addressed by the old code, so a save may also change the code; `reload` then looks for
        // the new one.
        repo.update(m_codes.at(m_index), {code, text});
    } else {
        repo.insert({code, text});
    }
    reload(code);
    return SaveResult::Saved;
}

void ShapeCatalogue::reload(int goToCode)
{
    m_codes = db::ShapeRepository(m_db).codes();
    m_index = int(m_codes.indexOf(goToCode));
    // A code that is not in the list selects the last shape, or -1 when there are none.
    if (m_index < 0)
        m_index = int(m_codes.size()) - 1;
}

bool ShapeCatalogue::previous()
{
    if (m_new || m_index <= 0)
        return false;
    --m_index;
    return true;
}

bool ShapeCatalogue::next()
{
    if (m_new || m_index + 1 >= m_codes.size())
        return false;
    ++m_index;
    return true;
}

bool ShapeCatalogue::goTo(int code)
{
    const int at = int(m_codes.indexOf(code));
    // The cached list may be out of date, so the code must still exist in the database too.
    if (at < 0 || !db::ShapeRepository(m_db).exists(code))
        return false;
    m_new = false;
    m_index = at;
    return true;
}

void ShapeCatalogue::appendNew()
{
    appendCopy(ShapeText::newCatalogueShapeText());
}

void ShapeCatalogue::appendCopy(const QString &text)
{
    // The index is left alone, so cancelling returns to the shape shown before.
    m_new = true;
    m_newText = text;
}

void ShapeCatalogue::cancelNew()
{
    m_new = false;
    m_newText.clear();
    if (m_index >= m_codes.size())
        m_index = int(m_codes.size()) - 1;
}

bool ShapeCatalogue::remove(const std::function<bool()> &confirm)
{
    if (isEmpty())
        return false;
    // Asks twice; the second question comes only after a yes to the first.
    if (!confirm() || !confirm())
        return false;
    if (m_new) {
        cancelNew();
        return true;
    }
    const int code = currentCode();
    const int at = m_index;
    db::ShapeRepository(m_db).remove(code);
    m_codes = db::ShapeRepository(m_db).codes();
    // Shows the shape that followed the removed one. Removing the last of three gives min(2, 1) =
    // 1, and removing the only one gives -1.
    m_index = std::min(at, int(m_codes.size()) - 1);
    return true;
}

} // namespace shapes
