/*
 * Validates members' tax cards and yearly allowances, sets up their fields and decides when a card
 * may be deleted. Each Validate runs the inherited checks first, gathers its own failures and
 * raises them together at the end. Own and spouse's cards share one Validate, where the table id
 * picks the file searched for overlapping periods. Throughout, a date of 0 means not filled in,
 * and as an end date it leaves the card open.
 */
#include "tables/or/tax_card_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up tables of the members and pay years.
constexpr int32_t kTaxCardViewMembers = 10569;
constexpr int32_t kTaxCardViewPayYears = 9987;
constexpr int32_t kTaxCardsByMember = 1;

// Called from DoCreateFields of the card, yearly allowance and member tax tables, so the member
// field behaves alike in them.
void TaxCardMemberField(TvqField* member) {
  member->StringRJust = true;
  member->Viewid = kTaxCardViewMembers;
}

// The last day a card covers: an open card runs on without end.
int64_t TaxCardEnd(uint32_t dateTo) {
  // The largest 32-bit value stands for an open end. The result is 64 bits wide, so the unsigned
  // dates compare without wrapping.
  return dateTo == 0 ? std::numeric_limits<int32_t>::max() : static_cast<int64_t>(dateTo);
}

// Both ends count: a card from 100 to 200 covers 100 and 200 but not 201, while one from 100 to 0
// covers 201 as well.
bool TaxCardDateWithin(uint32_t date, uint32_t from, uint32_t to) {
  return date >= from && static_cast<int64_t>(date) <= TaxCardEnd(to);
}

// The member's other cards of the same kind, through the database's shared second table of the
// class; the range is given back on every path.
template <class Cards>
void CheckTaxCardOverlap(TvqTable& card, TValidationMessages& messages) {
  const OrTaxCardObject& row = *static_cast<TTableOrTaxCard&>(card).Obj();
  Cards& others = card.Database()->ReturnTable<Cards>();
  const Variant member = Variant::Str(row.Member()->GetAsString());
  const int32_t ownId = card.RecordId()->GetAsInteger();
  const uint32_t from = row.DateFrom()->GetAsDate(), to = row.DateTo()->GetAsDate();
  others.SetIndexNumber(kTaxCardsByMember);
  others.SetRange({member}, {member});
  struct RangeGivenBack {
    TvqTable& table;
    ~RangeGivenBack() { table.CancelRange(); }
  } givenBack{others};
  // The first clash ends the search, so at most one overlap message is added per validation,
  // however many cards collide.
  for (others.First(); !others.Eof(); others.Next()) {
    // A card being changed can meet its own stored row here; without the skip it would clash with
    // itself.
    if (others.RecordId()->GetAsInteger() == ownId) continue;
    const uint32_t otherFrom = others.Obj()->DateFrom()->GetAsDate();
    const uint32_t otherTo = others.Obj()->DateTo()->GetAsDate();
    if (otherTo == 0 && to == 0) {
      messages.Fail(u"Þegar er til önnur opin færsla með dagsetningu til óútfyllta. Einungis má "
                    u"hafa eina þannig færslu.",
                    3029693, row.DateTo());
      return;
    }
    if (TaxCardDateWithin(from, otherFrom, otherTo)) {
      messages.Fail(u"Dagsetning frá fellur innan annarrar færslu.", 3029694, row.DateFrom());
      return;
    }
    // An open card has no last day to test, so its own start and the other card's start decide.
    if (to != 0 && TaxCardDateWithin(to, otherFrom, otherTo)) {
      messages.Fail(u"Dagsetning til fellur innan annarrar færslu.", 3029695, row.DateTo());
      return;
    }
    // A card lying around the other one, or an open one starting before it, would use the same
    // months twice: the other card's start inside this card's period is refused as well.
    if (TaxCardDateWithin(otherFrom, from, to)) {
      // With another card at 100 to 200, a new one from 50 to 300 passes both tests above and is
      // caught here, since 100 lies within 50 to 300.
      messages.Fail(u"Dagsetning frá fellur innan annarrar færslu.", 3029694, row.DateFrom());
      return;
    }
  }
}

}  // namespace

TTableOrTaxCardAccumulate::TTableOrTaxCardAccumulate()
    : TBoundTable(u"COMPANY", IDTABLEORTAXCARDACCUMULATE) {}

void TTableOrTaxCardAccumulate::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TaxCardMemberField(Obj()->Member());
  Obj()->Year()->Viewid = kTaxCardViewPayYears;
}

void TTableOrTaxCardAccumulate::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  if (OnlySpaces(Obj()->Member()->GetAsString())) {
    messages.Fail(u"Skrá þarf inn félaga.", 3022825, Obj()->Member());
  }
  if (Obj()->Year()->GetAsString().empty()) {
    messages.Fail(u"Slá þarf inn launaár.", 3022826, Obj()->Year());
  }
  messages.RaiseIfAny();
}

TTableOrTaxCard::TTableOrTaxCard() : TBoundTable(u"COMPANY", IDTABLEORTAXCARD) {}

void TTableOrTaxCard::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TaxCardMemberField(Obj()->Member());
}

void TTableOrTaxCard::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  OrTaxCardObject& row = *Obj();
  if (OnlySpaces(row.Member()->GetAsString())) {
    messages.Fail(u"Skrá þarf inn félaga.", 3022827, row.Member());
  }
  const uint32_t from = row.DateFrom()->GetAsDate(), to = row.DateTo()->GetAsDate();
  const uint32_t usedTo = row.UsedDateTo()->GetAsDate();
  if (from == 0) {
    messages.Fail(u"Fylla þarf út dagsetningu frá", 3022828, row.DateFrom());
  } else if (to != 0) {
    if (to < from) {
      messages.Fail(u"Dagsetning til þarf að koma seinna fyrir en frá dagsetning.", 3029691,
                    row.DateTo());
    }
    // A closing date may not cut off allowance already used: with use up to 300, an end of 250 is
    // refused and 300 passes. An open end never gets here.
    if (usedTo != 0 && to < usedTo) {
      messages.Fail(u"Dagsetning til má ekki koma fyrr en dagsetning notað til.", 3029692,
                    row.DateTo());
    }
  }
  // Each kind is tested against its own file only.
  if (TableID() == IDTABLEORTAXCARDSPOUSE) {
    CheckTaxCardOverlap<TTableOrTaxCardSpouse>(*this, messages);
  } else {
    CheckTaxCardOverlap<TTableOrTaxCard>(*this, messages);
  }
  // A share under 0.0001 counts as zero, so 0.00005 is refused just as 0 and -5 are, while 0.01
  // passes.
  if (const double percent = row.Percent()->GetAsFloat(); std::fabs(percent) < 0.0001 || percent < 0) {
    messages.Fail(u"Hlutfall persónuafsláttar má ekki vera jafnt og eða minna en 0", 3022829,
                  row.Percent());
  }
  messages.RaiseIfAny();
}

bool TTableOrTaxCard::CanDelete(String& errorText) {
  errorText = FormatCatalogMessage(
      u"Ekki er hægt að fella færslu þar sem búið er að nota persónuafslátt til og með %s",
      {Obj()->UsedDateTo()->GetText(true)}, 3029690);
  return Obj()->UsedDateTo()->GetAsDate() == 0;
}

TTableOrTaxCardSpouse::TTableOrTaxCardSpouse() {
  // The base constructor has already set the id of the member's own cards, so id, file name and
  // definition are replaced here. The id is also what sends Validate to the spouse's rows in the
  // overlap search.
  SetTableID(IDTABLEORTAXCARDSPOUSE);
  SetTableName(IdTableConsToFileName(IDTABLEORTAXCARDSPOUSE, u".DAT"));
  SetTableDefFileName(u"ORTAXCAR");
}

void TTableOrTaxCardSpouse::InternalOpen() {
  TTableOrTaxCard::InternalOpen();
  SetDisplayName(DisplayName() + u" " + FormatCatalogMessage(u"maka", {}, 3029696));
}

TTableOrTaxCalculation::TTableOrTaxCalculation()
    : TBoundTable(u"COMPANY", IDTABLEORTAXCALCULATION) {}

TTableORMemberTax::TTableORMemberTax() : TBoundTable(u"COMPANY", IDTABLEORMEMBERTAX) {}

void TTableORMemberTax::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TaxCardMemberField(Obj()->Member());
}

}  // namespace brennic
