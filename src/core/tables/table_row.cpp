/*
 * Records no problem while a row is read in full: as the row goes out of scope, the element's
 * attributes are compared with the names asked for, and the leftovers are reported.
 */
#include "core/tables/table_row.h"

#include <algorithm>

namespace zaffrin {

TableRow::~TableRow() {
  for (const engine::Attribute& attribute : element_.attributes) {
    if (std::ranges::count(asked_, attribute.name) == 0) Complain(attribute.name, "is unknown");
  }
}

void TableRow::Complain(std::string_view name, std::string_view what) const {
  engine::ReportProblem(element_.source, fmt::format("\"{}\" of <{}> {}", name, element_.tag, what));
}

}  // namespace zaffrin
