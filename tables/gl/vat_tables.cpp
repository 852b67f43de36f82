/*
 * Keeps a VAT result row and its link rows in step, and hides the figures of the other country's
 * return. The system country decides which set of columns is hidden when the fields are created. A
 * delete builds the row's link key, removes the links stored under it and then the row itself,
 * inside one transaction. The links table is reached through a pointer that this class keeps and
 * frees.
 */
#include "tables/gl/vat_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic {
namespace {

constexpr int32_t kLinksBySystemAndKeyFrom = 3;

}  // namespace

TTableGLElectronicVATResults::~TTableGLElectronicVATResults() {
  // A database that is being destroyed frees it itself.
  if (Database() && Database()->Destroying()) return;
  delete fTableGeLinks;
}

String TTableGLElectronicVATResults::LinkKey() const {
  return IdTableConsToFileName(IDTABLEGLELECTRONICVATRESULTS, u"") + u"-" +
         IntToStr(RecordId()->GetAsInteger()) + u"-" + Obj()->VATNumberEx()->GetAsString();
}

void TTableGLElectronicVATResults::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLElectronicVATResultsObject& row = *Obj();
  if (DefaultDatabase(*this).SystemCountryIsIceLand()) {
    for (TvqField* box : {row.GbVatOutBox1(), row.GbVatOutBox2(), row.GbVatOutBox3(),
                          row.GbVatInBox4(), row.GbVatNetBox5(), row.GbRevenueBox6(),
                          row.GbPurchaseBox7(), row.GbECSaleBox8(), row.GbECPurchaseBox9()}) {
      HideField(box);
    }
    return;
  }
  for (TvqField* figure : {row.Revenue245(), row.Revenue14(), row.Revenue7(), row.Revenue0(),
                           row.VATOut(), row.VATIn(), row.Balance()}) {
    HideField(figure);
  }
}

void TTableGLElectronicVATResults::InternalDelete() {
  // The key is built from the current row's RecordId and VAT number, so it is taken while the row
  // still exists.
  const String key = LinkKey();
  RunInTransaction(*Database(), [&] {
    OpenTableForDatabase(Database(), fTableGeLinks, false);
    TTableGeLinks& links = *fTableGeLinks;
    links.SetIndexNumber(kLinksBySystemAndKeyFrom);
    // Both ends are the same, so the range holds exactly the rows of link system 8 with this key.
    const std::vector<Variant> range{Variant::Integer(kGeLinkVatResult), Variant::Str(key)};
    {
      links.SetRange(range, range);
      RestoreOnExit giveBack([&links] { links.CancelRange(); });
      // There is no Next in the loop: a deleted row leaves the range and the following one becomes
      // current.
      links.First();
      while (!links.Eof()) links.Delete();
    }
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
