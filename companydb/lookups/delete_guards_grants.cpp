// Whether a grant payment, an application line, an application or a grant may be deleted, and
// the meetings an application is open in.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// PERSISTENT: application status 6 is a finished application.
constexpr int32_t kApplicationFinished = 6;

// Stores the message and answers false, so a guard can refuse in a single return statement and
// never returns false with the text left unset.
bool Refuse(String& errorText, String message) {
  errorText = std::move(message);
  return false;
}

}  // namespace

bool TvqDefaultDatabase::OrGrantPaymentHead_CanDelete(int32_t paymentRecordID,
                                                      String& errorText) {
  errorText.clear();
  // Only paid lines hold a payment back; a payment without them may be deleted.
  if (!ORHasPayedGrantPayments(paymentRecordID)) return true;
  return Refuse(errorText, FormatCatalogMessage(
                               u"Greiðslu má ekki fella því til eru greiddar línur.", {}, 3022707));
}

bool TvqDefaultDatabase::ORApplicationLine_CanDelete(int32_t applicationLineID,
                                                     String& errorText) {
  errorText.clear();
  const lookups::Key key{Variant::Integer(applicationLineID)};
  // The same key is looked up on index 5 of both the open and the posted payment lines. A hit in
  // either one refuses, and the posted lines are searched only when the open ones have no match.
  if (!lookups::FindExact(tables::ORGrantPaymentLineTable(*this), 5, key) &&
      !lookups::FindExact(tables::ORGrantPostedPaymentLineTable(*this), 5, key)) {
    return true;
  }
  return Refuse(errorText,
                FormatCatalogMessage(u"Ekki er hægt að eyða umsóknarlínu þar sem búið er að búa "
                                     u"til greiðslu fyrir hana.",
                                     {}, 3026254));
}

// A grant that forbids deleting its applications gives its own refusal, also for a finished
// application.
bool TvqDefaultDatabase::ORApplicationHead_CanDelete(int32_t applicationHeadID,
                                                     String& errorText) {
  errorText.clear();
  TvqTable& heads = tables::ORApplicationHeadTable(*this);
  // An application that is not found may be deleted. Otherwise this search sets the row from which
  // the status, fund code and grant are read.
  if (!lookups::FindExact(heads, 0, {Variant::Integer(applicationHeadID)})) return true;
  // No return here, because the grant's refusal below may still replace this text. A status 6
  // application whose grant forbids deletion ends with the grant's message; if the grant allows it
  // or is not found, this message stands.
  if (lookups::FieldInteger(heads, u"Status") == kApplicationFinished) {
    errorText = FormatCatalogMessage(u"Umsókn er lokið. Ekki er hægt að eyða þessari umsókn.", {},
                                     3022162);
  }
  // The existence test also puts the grant table on the row whose flag and texts are read next.
  if (ORGrantExists(lookups::FieldText(heads, u"FundCode"), lookups::FieldText(heads, u"Grant"),
                    false)) {
    TvqTable& grants = tables::ORGrantTable(*this);
    if (lookups::FieldBoolean(grants, u"DeleteApplicationNotAllowed")) {
      errorText = FormatCatalogMessage(
          u"Ekki er leyfilegt að fella umsókn með styrktegundinni %s - %s",
          {FormatArg(lookups::FieldText(grants, u"Grant")),
           FormatArg(lookups::FieldText(grants, u"Description"))},
          3033904);
    }
  }
  // Both checks report through errorText alone, so an empty text means that neither refused.
  return errorText.empty();
}

// Returns the meeting numbers joined by commas without spaces, or an empty text when there are
// none. A meeting that holds the application on two lines is listed twice.
String TvqDefaultDatabase::ORApplicationIsOpenInMeeting(int32_t applicationNumber,
                                                        int32_t exceptHeadID) {
  TvqTable& lines = tables::ORMeetingLineTable(*this);
  TvqTable& heads = tables::ORMeetingHeadTable(*this);
  lines.SetIndexNumber(4);
  lines.SetRange({Variant::Integer(applicationNumber)}, {Variant::Integer(applicationNumber)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  String meetings;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const int32_t headId = lookups::FieldInteger(lines, u"HeadId");
    // Leaves out the meeting the caller names, then any line whose head is not found, then
    // obsolete meetings. With lines under heads 3, 5 and 8, where 5 is the exception and 8 is
    // obsolete, only the number of meeting 3 is returned.
    if (headId == exceptHeadID) continue;
    if (!lookups::FindExact(heads, 0, {Variant::Integer(headId)})) continue;
    if (lookups::FieldBoolean(heads, u"Obsolete")) continue;
    if (!meetings.empty()) meetings += u",";
    meetings += lookups::FieldText(heads, u"MeetingNumber");
  }
  return meetings;
}

bool TvqDefaultDatabase::ORGrant_CanDelete(const String& fundCode, const String& grant,
                                           String& errorText) {
  errorText.clear();
  // Any application under this fund code and grant blocks the deletion, whatever its status, so
  // finished applications count too.
  if (!lookups::RangeHoldsRow(tables::ORApplicationHeadTable(*this), 5,
                              {Variant::Str(fundCode), Variant::Str(grant)}, false)) {
    return true;
  }
  return Refuse(errorText,
                FormatCatalogMessage(
                    u"Ekki er leyfilegt að fella styrk %s - %s þar sem hann er tengist umsóknum",
                    {FormatArg(grant), FormatArg(OrGrantName(fundCode, grant))}, 3040324));
}

}  // namespace brennic
