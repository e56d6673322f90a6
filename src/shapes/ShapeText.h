#pragma once

#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shapes {

// A shape text held as its list of lines: line 0 the header, lines 1..n the ribs in drawing order
// (or, for spirals, meshes and piles, their own data lines).
class ShapeText final
{
public:
    // More ribs than any bar is bent into; a longer text is refused rather than drawn.
    static constexpr int MaxRibs = 999;

    ShapeText() = default;
    explicit ShapeText(QStringList lines) : m_lines(std::move(lines)) {}

    // The memo form: CR LF between lines when written, a lone LF accepted when read.
    static ShapeText fromMemo(const QString &memo);
    QString toMemo() const;

    // The texts the program starts from.
    static QString newCatalogueShapeText(); // a new catalogue shape: one straight rib of 110 cm
    static QString emptyOrderLineText();    // an order line without a shape: one rib of length 0
    static QString editorEmptyListLine();   // the editor's list before a shape is loaded
    static QString newPileShapeText();      // a new pile shape (zoom 25, type 14)

    const QStringList &lines() const { return m_lines; }
    QStringList &lines() { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    int ribCount() const { return m_lines.isEmpty() ? 0 : lineCount() - 1; }
    bool hasHeader() const { return !m_lines.isEmpty(); }

    ShapeHeader header() const;
    void setHeader(const ShapeHeader &header);

    // Rib k, 1-based; nullopt outside 1..ribCount() or when the line does not read as a rib.
    std::optional<ShapeRib> rib(int k) const;
    void setRib(int k, const ShapeRib &rib);

    // All ribs; nullopt when there is no header or any rib line does not read.
    std::optional<QList<ShapeRib>> ribs() const;

    // Why the text cannot be drawn, in plain English for tools and logs; empty when it can.
    // Checks the header's zoom and, for shapes drawn from ribs, that every rib line reads.
    QString problem() const;

    // The sum of the actual lengths of all rib lines (cm); lines that are not ribs count as 0.
    int sumOfLengths() const;

    // Inserts a rib before the first one; turn t is the new rib's turn into the old first rib.
    // The old first rib keeps its absolute direction. `label` gives the new rib's text settings.
    void insertRibFirst(int length, int turn, const ShapeRib &label);
    // Appends a rib with the length and angle in both copies.
    void appendRib(int length, int angle, const ShapeRib &label);
    // Deletes rib k keeping the absolute directions of the others; a lone rib stays.
    void deleteRib(int k);

private:
    QStringList m_lines;
};

// v in 0..359: (v + 1080) mod 360 for negative v, else v mod 360.
int NormaliseAngle(int v);

// The same operations on a working list of lines, as the editor and the order-item form hold it.
ShapeHeader ReadHeader(const QStringList &lines);
void WriteHeader(QStringList &lines, const ShapeHeader &header);
std::optional<ShapeRib> ReadRib(const QStringList &lines, int k);
void WriteRib(QStringList &lines, int k, const ShapeRib &rib);
void InsertRibFirst(QStringList &lines, int length, int turn, const ShapeRib &label);
void AppendRib(QStringList &lines, int length, int angle, const ShapeRib &label);
void DeleteRib(QStringList &lines, int k);
int SumOfLengths(const QStringList &lines);

} // namespace shapes
