// The municipal ledger: the closing dimensions of institutions and the receivables ledger code
// of a posted bank claim.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using lookups::FieldInteger;
using lookups::FieldText;

// PERSISTENT: the indexes of the claim walk.
constexpr int32_t kClaimsByNumberAndDueDate = 6;
constexpr int32_t kClaimLinesOfHead = 0;
constexpr int32_t kTransactionsById = 0;
constexpr int32_t kLedgerCodesInOrder = 1;

// The institution (or category) of a department: "00" for the departments 0.., 1.. and 2..,
// else the code's first two characters.
String InstitutionOf(const String& dim1Code) {
  // An empty code has no first character to read; the zero character matches none of the digits
  // below, so the code falls through to substr.
  const char16_t first = dim1Code.empty() ? u'\0' : dim1Code[0];
  if (first == u'0' || first == u'1' || first == u'2') return u"00";
  return dim1Code.substr(0, 2);
}

bool SameMunicipalText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The claim the errors of one search name, and the errors themselves.
class ClaimErrors {
 public:
  // The prefix is built once, before the search starts, so that every error of the search names
  // the same claim number and due date.
  ClaimErrors(int32_t claimNbr, int32_t claimDat)
      : fPrefix(FormatCatalogMessage(
            u"Sveit: Mistókst að finna bókunaflokk útfrá kröfu númer: %s gjalddagi: %s %s",
            {IntToStr(claimNbr), FromAnsi(DateRecToStr(static_cast<uint32_t>(claimDat))),
             String(u"\n")},
            3045506)) {}

  // Being noreturn, it ends the search at the call, and the code after each check can rely on the
  // condition having held.
  [[noreturn]] void Raise(const char16_t* text, std::initializer_list<FormatArg> args,
                          int32_t id) const {
    throw Exception(fPrefix + FormatCatalogMessage(text, args, id));
  }

 private:
  String fPrefix;
};

}  // namespace

// Goes from the department to its institution and takes one of the institution's two closing
// dimensions. Department "153" belongs to institution "00" and "473" to "47". On false closingDim1
// is empty; on true it can still be empty if the institution's field is.
bool TvqDefaultDatabase::GetDimenisionForGLSveit(const String& dim1Code, String& closingDim1) {
  closingDim1.clear();
  if (dim1Code.empty() || !Dim1Exists(dim1Code, false)) return false;
  if (!GLStofnunExists(InstitutionOf(dim1Code), false)) return false;
  // The department's own VAT number makes the choice: with one the result is ClosingDim1, without
  // one ClosingBalDim1.
  const bool hasVatNumber = !FieldText(tables::GEDim1Table(*this), u"VSKNumber").empty();
  closingDim1 =
      FieldText(tables::GLStofnunTable(*this), hasVatNumber ? u"ClosingDim1" : u"ClosingBalDim1");
  return true;
}

// Takes one step more than the closing lookup: the two-character code finds a category row here,
// and that row's Stofnun names the institution. The result is ClosingDim1 whether or not the
// department has a VAT number.
bool TvqDefaultDatabase::GetOpeningDimenisionForGLSveit(const String& dim1Code,
                                                        String& openingDim1) {
  openingDim1.clear();
  if (dim1Code.empty() || !Dim1Exists(dim1Code, false)) return false;
  if (!GLMalaflokkurExists(InstitutionOf(dim1Code), false)) return false;
  if (!GLStofnunExists(FieldText(tables::GLMalaflTable(*this), u"Stofnun"), false)) return false;
  openingDim1 = FieldText(tables::GLStofnunTable(*this), u"ClosingDim1");
  return true;
}

// The claim must match exactly one head. Its code then comes from the transactions its lines point
// to or, when the first line is absent or points to none, from the ledger codes registered with
// the claim's own identifier. Any doubt raises an error instead of picking a code.
String TvqDefaultDatabase::GLSveitGetArLedgerCodeFromPostedClaim(int32_t claimNbr,
                                                                 int32_t claimDat) {
  const ClaimErrors errors(claimNbr, claimDat);
  TvqTable& heads = tables::ARPostedBankServiceHeadTable(*this);
  heads.SetIndexNumber(kClaimsByNumberAndDueDate);
  // The same key serves as both ends of the range, which leaves just the heads with this number
  // and due date.
  const std::vector<Variant> claim{Variant::Integer(claimNbr), Variant::Integer(claimDat)};
  heads.SetRange(claim, claim);
  const RangeWalk headRange(heads);
  int32_t count = 0;
  // The count runs to the end instead of stopping at the second head, because the error below
  // reports how many there are.
  for (heads.First(); !heads.Eof(); heads.Next()) ++count;
  if (count == 0) errors.Raise(u"Krafan finnst ekki.", {}, 3043382);
  if (count > 1) {
    errors.Raise(u"Margræðni, það eru %s kröfur með sama númeri og gjalddaga.", {IntToStr(count)},
                 3045507);
  }
  // Counting left the table past its last row, so it has to return to the single head before the
  // fields are read.
  heads.First();
  const int32_t headId = FieldInteger(heads, u"RecordId");
  const String claimId = FieldText(heads, u"ClaimOwnerNewId");

  TvqTable& lines = tables::ARPostedBankServiceLineTable(*this);
  lines.SetIndexNumber(kClaimLinesOfHead);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  const RangeWalk lineRange(lines);
  lines.First();
  // The first line alone decides which way is taken. Once it points to a transaction, each later
  // line must lead to one as well, or the search ends in an error.
  if (!lines.Eof() && FieldInteger(lines, u"ARTransactionRecordId") != 0) {
    TvqTable& transactions = tables::ARTransTable(*this);
    String code;
    for (; !lines.Eof(); lines.Next()) {
      const String id = IntToStr(FieldInteger(lines, u"ARTransactionRecordId"));
      if (!lookups::FindExact(transactions, kTransactionsById,
                              {Variant::Integer(FieldInteger(lines, u"ARTransactionRecordId"))})) {
        errors.Raise(u"ArTrans-færsla númer %s finnst ekki.", {id}, 3043385);
      }
      const String lineCode = FieldText(transactions, u"CustLedgerCode");
      if (lineCode.empty()) {
        errors.Raise(u"ArTrans-færsla númer %s inniheldur engan bókunarflokk.", {id}, 3043386);
      }
      // Comparing with the previous line is enough, since all earlier ones already agreed. Lines
      // with "A", "A" and "B" raise at the third.
      if (!code.empty() && !SameMunicipalText(code, lineCode)) {
        errors.Raise(u"Margræðni: Kröfulínur vitna í ArTrans-færslur sem innihalda tvo "
                     u"mismunandi bókunarflokka: %s og %s",
                     {code, lineCode}, 3043387);
      }
      code = lineCode;
    }
    // The code was copied from transactions, so it is checked against the ledger codes before it
    // is handed out.
    if (!CustomerLedgerCodeExists(code, false)) {
      errors.Raise(u"Bókunarflokkur %s er ekki til.", {code}, 3043388);
    }
    return code;
  }
  if (claimId.empty()) {
    errors.Raise(u"Engar kröfulínur. Ekki hægt að finna útfrá auðkenni, þar sem auðkenni "
                 u"innheimtukröfunnar er tómt einhverra hluta vegna.",
                 {}, 3045933);
  }
  TvqTable& codes = tables::ARLedgerCodesTable(*this);
  codes.SetIndexNumber(kLedgerCodesInOrder);
  String found;
  bool matched = false;
  // The walk does not stop at the first match, because a later row with the same identifier and a
  // different code makes the answer ambiguous.
  for (codes.First(); !codes.Eof(); codes.Next()) {
    if (!SameMunicipalText(FieldText(codes, u"BSSID"), claimId)) continue;
    const String code = FieldText(codes, u"CustLedgerCode");
    if (matched && !SameMunicipalText(found, code)) {
      errors.Raise(u"Margræðni: Engar kröfulínur, reyndi að finna útfrá auðkenni, en auðkennið "
                   u"\"%s\" er bæði tengt bókunarflokki \"%s\" og \"%s\"",
                   {claimId, found, code}, 3044976);
    }
    found = code;
    // Kept apart from found, whose text may be empty even though a row matched.
    matched = true;
  }
  if (!matched) {
    errors.Raise(u"Krafan inniheldur engar kröfulínur og auðkennið %s er er ekki skráð á neinn "
                 u"bókunarflokk.",
                 {claimId}, 3044977);
  }
  return found;
}

}  // namespace brennic
