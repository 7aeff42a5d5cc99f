#pragma once

#include <string>
#include <vector>

namespace Qorv {

/// Checks the designer data of the registered designer container (StaticType::ReferencesContainer)
/// against what the edition's rules need to play: every ship level from 1 up has a ship, its box
/// tables and a gold price that opens; box rows, quick-buy ships, requirements, quests and
/// features name existing ships; every record the code names exists; every price is in a resource
/// that exists and that something pays out; ranks ascend; upgrade lines start at a free grade 0;
/// achievements can be completed and claimed. One line per broken invariant, naming the file (the
/// container's designer or JSON file that holds the collection) and the record, e.g.
/// "units.json: unit 'units.ship007': no box table for level 7". Empty when everything holds, or
/// with one line when there is no container.
std::vector<std::string> CheckTessarksData();

} // namespace Qorv
