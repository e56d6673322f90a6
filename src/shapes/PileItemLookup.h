#pragma once

#include <QString>

#include <optional>

namespace shapes {

// What the piles calculator needs of a bar item: its name and weight per metre.
struct PileItem
{
    QString name;              // IName
    double weightPerMetre = 0; // IWeight, kg/m
};

// Finds the spiral bar and the strengthening ring bar by item code (ICode). The calculator's window
// hands in the database one; the demo data may hand in its own catalogue.
class PileItemLookup
{
public:
    virtual ~PileItemLookup() = default;
    // The item whose ICode is `code`; nullopt when there is none.
    virtual std::optional<PileItem> find(int code) = 0;
};

} // namespace shapes
