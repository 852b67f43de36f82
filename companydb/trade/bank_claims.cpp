// Posting bank-collection claims and writing drop claims: the rows move between the unposted and
// the posted claim tables, whose records share one layout.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/claim_lines.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tables/ar/bank_claim_tables.h"

namespace brennic {
namespace {

constexpr int32_t kFromInvoice = 1, kFromOther = 2;  // CreatedIn
constexpr int32_t kInvoiceType = 32;                 // "SO-INVOICETYPE"

// The field has to exist in the table, as the pointer is used unchecked. The reference follows the
// table's cursor: a value is that of the row current when it is read.
TvqField& F(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

// Appends a row to target holding the fixed part of source's current record byte for byte.
void AppendRawCopy(TvqTable& source, TvqTable& target) {
  // The target is left with an appended row not yet posted, which the caller completes and posts.
  // Append comes first so that the copy lands in the new row's buffer, and the smaller of the two
  // sizes keeps it within both records.
  target.Append();
  const uint32_t size = std::min(source.RecFixedSize(), target.RecFixedSize());
  std::memcpy(target.ActiveBuffer(), source.ActiveBuffer(), size);
}

// PostBankClaim needs the concrete class for its DoNotMarkArtransOnDelete member; a table object
// of another class raises std::bad_cast.
TTableARBankServiceHead& UnpostedHeads(TvqDefaultDatabase& db) {
  return dynamic_cast<TTableARBankServiceHead&>(tables::ARBankServiceHeadTable(db));
}

}  // namespace

void TvqDefaultDatabase::PostBankClaim(int32_t claimRecordID) {
  TTableARBankServiceHead& heads = UnpostedHeads(*this);
  if (!lookups::FindExact(heads, claims::kHeadsById, {Variant::Integer(claimRecordID)})) {
    throw Exception(FormatCatalogMessage(u"Finn ekki kröfu með auðkennið %s",
                                         {IntToStr(claimRecordID)}, 3048993));
  }
  // These four values are taken while the head is still there: it is deleted before they are used
  // to look for the withdrawn claim.
  const bool isDrop = F(heads, u"TypeOfClaim").GetAsInteger() == claims::kDropClaim;
  const Variant claimNumber = F(heads, u"ClaimNumber").GetAsVariant();
  const Variant claimDate = F(heads, u"ClaimDate").GetAsVariant();
  const Variant bankNumber = F(heads, u"BankNumber").GetAsVariant();
  TvqTable& postedHeads = tables::ARPostedBankServiceHeadTable(*this);
  TvqTable& lines = tables::ARBankServiceLineTable(*this);
  TvqTable& postedLines = tables::ARPostedBankServiceLineTable(*this);
  RunInTransaction(*this, [&] {
    AppendRawCopy(heads, postedHeads);
    stock::PostOrCancel(postedHeads, [&] {
      // The raw copy carries over every fixed field, the unposted head's own RecordId included, so
      // the fields that must differ are set here before the post.
      F(postedHeads, u"RecordId").SetAsInteger(0);
      F(postedHeads, u"Posted").SetAsBoolean(true);
      F(postedHeads, u"AutoPosting").SetAsBoolean(true);
      F(postedHeads, u"PostedDate").SetAsDateTime(Now());
      // Nothing is paid at posting, so the whole claim amount is outstanding.
      F(postedHeads, u"OutstandingAmount").SetAsFloat(F(heads, u"Amount").GetAsFloat());
      const int32_t createdIn = F(heads, u"CreatedIn").GetAsInteger();
      // A claim created in kFromOther counts as printed at once, one created from an invoice only
      // when the control number is 2. In other cases the copied value stays.
      if (createdIn == kFromOther || (createdIn == kFromInvoice && GetGeCtrlNumber(kInvoiceType) == 2)) {
        F(postedHeads, u"Printed").SetAsBoolean(true);
      }
      F(postedHeads, u"ClaimStatus").SetAsInteger(claims::kPostedOpen);
    });
    // Read after the post, since the id copied from the unposted head was cleared before it. The
    // posted lines are linked by this value.
    const int32_t postedId = F(postedHeads, u"RecordId").GetAsInteger();
    lines.SetIndexNumber(claims::kLinesByHead);
    lines.SetRange(Variant::Integer(claimRecordID));
    {
      // The block closes the scope of this object before the head is deleted below.
      const RangeWalk cancel(lines);
      for (lines.First(); !lines.Eof(); lines.Next()) {
        AppendRawCopy(lines, postedLines);
        stock::PostOrCancel(postedLines, [&] {
          F(postedLines, u"HeadId").SetAsInteger(postedId);
          F(postedLines, u"SequenceNumber").SetAsInteger(0);
        });
      }
    }
    heads.DoNotMarkArtransOnDelete = true;
    heads.Delete();
    // A drop claim is written as a copy of the claim it withdraws, so the saved number, date and
    // bank number serve as the key to look under. Finding no such head is no error: the drop is
    // posted all the same.
    if (isDrop && lookups::FindExact(postedHeads, claims::kHeadsByClaim,
                                     {claimNumber, claimDate, bankNumber})) {
      postedHeads.Edit();
      stock::PostOrCancel(postedHeads, [&] {
        F(postedHeads, u"ClaimStatus").SetAsInteger(claims::kPostedDropped);
      });
    }
  });
}

void TvqDefaultDatabase::ARBSSClaimDrop(int32_t recordId, bool posted) {
  // An unposted source is read through the lookup table objects, because the new rows are appended
  // through the ordinary ones. With one object for both, the append would move it off the row
  // being copied. Posted sources are in other tables, so they need no second object.
  TvqTable& sourceHeads = posted ? tables::ARPostedBankServiceHeadTable(*this)
                                 : tables::ARBankServiceHeadTableLookup(*this);
  TvqTable& sourceLines = posted ? tables::ARPostedBankServiceLineTable(*this)
                                 : tables::ARBankServiceLineTableLookup(*this);
  if (!lookups::FindExact(sourceHeads, claims::kHeadsById, {Variant::Integer(recordId)})) {
    throw Exception(FormatCatalogMessage(u"Finn ekki kröfu til að fella með auðkenni %s",
                                         {IntToStr(recordId)}, 3038500));
  }
  TvqTable& heads = tables::ARBankServiceHeadTable(*this);
  TvqTable& lines = tables::ARBankServiceLineTable(*this);
  RunInTransaction(*this, [&] {
    heads.Append();
    stock::PostOrCancel(heads, [&] {
      heads.AssignValues(sourceHeads, -1);
      // A payment mode of blanks only counts as missing. The customer's mode is then used, or
      // kBankClaimMode when the customer does not exist. The read relies on CustomerExists leaving
      // the customer table on the customer it found.
      if (RemoveChar(F(sourceHeads, u"PaymentMode").GetAsString(), u' ').empty()) {
        String mode = claims::kBankClaimMode;
        if (CustomerExists(F(sourceHeads, u"Customer").GetAsString(), false)) {
          mode = lookups::FieldText(tables::ARCustomerTable(*this), u"PaymentMode");
        }
        F(heads, u"PaymentMode").SetAsString(mode);
      }
      // The copy also brings the source's type, status, flags and dates, so these are set back
      // after it: the drop starts as an unposted claim even when the source was posted.
      F(heads, u"TypeOfClaim").SetAsInteger(claims::kDropClaim);
      F(heads, u"ClaimStatus").SetAsInteger(0);
      for (const char16_t* flag : {u"Printed", u"Posted", u"AutoPosting"}) {
        F(heads, flag).SetAsBoolean(false);
      }
      F(heads, u"PostedDate").SetAsDateTime(0);
      F(heads, u"CreatedDate").SetAsDateTime(0);
      F(heads, u"ClaimBatchID").SetAsInteger(0);
    });
    // Available only once the head is posted, so the head is written before any line.
    const int32_t dropId = F(heads, u"RecordId").GetAsInteger();
    sourceLines.SetIndexNumber(claims::kLinesByHead);
    sourceLines.SetRange(Variant::Integer(recordId));
    const RangeWalk cancel(sourceLines);
    for (sourceLines.First(); !sourceLines.Eof(); sourceLines.Next()) {
      lines.Append();
      stock::PostOrCancel(lines, [&] {
        lines.AssignValues(sourceLines, -1);
        // Set after AssignValues, which would otherwise put back the source head's id and tie the
        // line to the old claim.
        F(lines, u"HeadId").SetAsInteger(dropId);
      });
    }
  });
}

}  // namespace brennic
