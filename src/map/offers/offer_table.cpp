/*
 * Reads the "offer" declarations into a list and finds offers in it by id. FindOffer returns
 * references into that list, so its rows must stay where they are while callers such as a pending
 * purchase hold one.
 */
#include "map/offers/offer_table.h"

namespace zaffrin {
namespace {

struct OfferTable {
  OfferTable() {
    for (const engine::Element* row : engine::Declarations("offer")) offers.push_back(engine::ReadRecord<Offer>(*row));
  }
  std::vector<Offer> offers;
};
engine::PerRun<OfferTable> table;

}  // namespace

ENGINE_DESCRIBE_RECORD(Offer) {
  FIELD(id);
  OPTIONAL(rewards);
  OPTIONAL(gemPrice);
  OPTIONAL(icons);
  OPTIONAL(itemIcons);
  OPTIONAL(noAds);
  OPTIONAL(doubles);
  OPTIONAL(placement);
  OPTIONAL(itemPlacement);
  OPTIONAL(gemPlacement);
}

const Offer& FindOffer(std::string_view id) {
  const auto offer = std::ranges::find(table->offers, id, &Offer::id);
  if (offer != table->offers.end()) return *offer;
  engine::ReportProblem({"tables/offers.xml"}, fmt::format("there is no offer named {}", id));
  // Static, because the caller receives a reference that must outlive this call.
  static const Offer kNone;
  return kNone;
}

}  // namespace zaffrin
