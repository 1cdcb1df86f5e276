/*
 * Works out from the calendar whether the weekend and monthly sales are open, and keeps their
 * windows in the save as text. Both checks choose the dates and pass them to one helper, which
 * writes a new window only when the stored one is missing or over. The month's pack has a renewal
 * of its own.
 */
#include "offers/sales/sale_windows.h"

#include "core/save/time_strings.h"
#include "core/save/user_data.h"

namespace zaffrin {
namespace {

namespace chrono = std::chrono;

constexpr chrono::days kWeekend(3);
constexpr chrono::day kMonthlySaleDay(18);

chrono::sys_days Midnight() { return chrono::floor<chrono::days>(Now()); }

chrono::sys_days FirstOfNextMonth() {
  const chrono::year_month_day today = DateOf(Now());
  // The sum carries over the year: December 2031 gives 1 January 2032.
  return (today.year() / today.month() + chrono::months(1)) / 1;
}

/// A purchase moves the start ahead, which keeps the sale shut until then.
bool OpenSale(auto& sale, chrono::sys_days first, chrono::sys_days end) {
  if (IsAhead(sale.timeStart)) return false;
  if (!ConvertTime(sale.timeStart) || !IsAhead(sale.timeEnd)) {
    sale.timeStart = TimeToString(DayStart(Now() + (first - Midnight())));
    sale.timeEnd = TimeToString(DayStart(Now() + (end - Midnight())));
  }
  return true;
}

}  // namespace

bool CheckWeeklySale() {
  // Weekday differences wrap to 0 to 6, so Sunday gives 2 and Monday 3, which is already too late.
  const chrono::days sinceFriday = chrono::weekday(Midnight()) - chrono::Friday;
  const chrono::sys_days friday = Midnight() - sinceFriday;
  return sinceFriday < kWeekend && OpenSale(User().eventData.dataWeekendSale, friday, friday + kWeekend);
}

bool CheckMonthlySale() {
  const chrono::year_month_day today = DateOf(Now());
  return today.day() >= kMonthlySaleDay &&
         OpenSale(User().eventData.dataMonthSale, today.year() / today.month() / kMonthlySaleDay, FirstOfNextMonth());
}

void RenewPackSale() {
  DataPackSale& sale = User().eventData.dataPackSale;
  // Taken before the next line can fill the end in.
  const bool first = sale.timeEnd.empty();
  if (!IsAhead(sale.timeEnd)) sale.timeEnd = TimeToString(FirstOfNextMonth());
  if (!first && std::exchange(sale.yearSale, YearOf(Now())) != YearOf(Now())) sale.listBuyPack.clear();
}

std::string RunTimeStartPack() { return TimeToString(NextDayDeadline(chrono::hours(24))); }

}  // namespace zaffrin
