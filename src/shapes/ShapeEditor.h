#pragma once

#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shapes {

// The working shape text of the shape editor and every change the editor and its rib dialog make to it.
// Line 0 is the header, lines 1..n the ribs; rib k of the list is line k. No widgets: the editor window
// forwards its controls here and shows what comes back.
class ShapeEditor final
{
public:
    enum class Mode { Catalogue, Order };

    // What the rib dialog hands over: lengths and angles go into both copies.
    struct DialogRib
    {
        int length = 10;
        int angle = 90;
        bool arc = false;
        int sweep = 180;
        bool right = true;
    };

    ShapeEditor();

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    // Replaces the working text and selects the first rib. Returns the text's problem (empty when it
    // reads); a damaged text is kept as it is so that it can be shown, but it is never saved.
    QString load(const QString &memo);
    QString text() const { return ShapeText(m_lines).toMemo(); }
    const QStringList &lines() const { return m_lines; }
    QString problem() const { return ShapeText(m_lines).problem(); }

    ShapeHeader header() const { return ReadHeader(m_lines); }
    void storeHeader(const ShapeHeader &header);

    int ribCount() const { return m_lines.isEmpty() ? 0 : int(m_lines.size()) - 1; }
    // 1-based; 0 when the text has no rib.
    int selectedRib() const { return m_selected; }
    void selectRib(int k);
    // The selected rib as it reads; nullopt when none is selected or its line does not read.
    std::optional<ShapeRib> rib(int k) const { return ReadRib(m_lines, k); }

    // The rib list entry of rib k: two spaces, the actual angle field as stored (3), four spaces, the
    // actual length field as stored (4).
    QString ribListEntry(int k) const;
    QStringList ribListEntries() const;

    // Rewrites rib k from the editor's own inputs. `labels` carries the show/above flags and offsets;
    // the arc settings are kept. In order mode only the actual length and angle change. A line that does
    // not read as a rib is left unchanged.
    void storeRibFromEditor(int k, const QString &lengthText, int angle, const ShapeRib &labels);
    // Rewrites rib k from the rib dialog: length and angle into both copies.
    void storeRibFromDialog(int k, const DialogRib &dialog, const ShapeRib &labels);

    // The dialog's "after": a new last rib, selected.
    void appendRib(const DialogRib &dialog, const ShapeRib &labels);
    // The dialog's "before": the typed angle is the turn from the new rib into the old first one, which
    // keeps its direction. The new first rib is selected.
    void insertRibBefore(const DialogRib &dialog, const ShapeRib &labels);
    // Deletes the selected rib (a lone rib stays) and selects the last one.
    void deleteSelectedRib();

    int sumOfLengths() const { return SumOfLengths(m_lines); }
    // The sum in metres as the editor shows it, "0.00".
    QString sumMetresText() const;

    // F1: the selected rib's new length so that the sum equals the bar length:
    // metres × 100 − sum + the selected rib's length. nullopt when the bar length is not a number or the
    // result is not a length a rib can hold (below 0 or over 9999 cm).
    std::optional<int> completedLength(const QString &barLengthMetres, int currentLength) const;

    // The bar length typed for the line against the sum of the ribs, both as metres with two decimals.
    bool lengthMatches(const QString &barLengthMetres) const;

    // The label settings a fresh rib gets when the editor shows none.
    static ShapeRib defaultLabels();

private:
    void writeRib(int k, const ShapeRib &rib);

    Mode m_mode = Mode::Catalogue;
    QStringList m_lines;
    int m_selected = 0;
};

// The bar length typed as metres (a comma is taken as the decimal point); nullopt when not a number.
std::optional<double> parseMetres(const QString &text);

} // namespace shapes
