/*
 * Ties each member-management table to its data file or table id in the COMPANY database and
 * adjusts its fields when they are created. Most classes pass the file and id to TBoundTable,
 * which binds the record object; the funds' ledger set-up picks its fields by position instead.
 * Payment heads, lines and extra lines have a second constructor through which the posted classes
 * hand in their own file and id, so they inherit the parent's field set-up and add their own
 * record object.
 */
#include "tables/or/me_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableMeMember::TTableMeMember() : TBoundTable(u"MEMEMBER.DAT", u"COMPANY", IDTABLEMEMEMBERS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableMeMember::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Number()->StringRJust = true;
}

TTableMEGroupType::TTableMEGroupType()
    : TBoundTable(u"MEGTYPES.DAT", u"COMPANY", IDTABLEMEGROUPTYPE) {}

TTableMEGroupDataHead::TTableMEGroupDataHead()
    : TBoundTable(u"MEGDHEAD.DAT", u"COMPANY", IDTABLEMEGROUPDATAHEAD) {}

TTableMEPaymentHead::TTableMEPaymentHead()
    : TTableMEPaymentHead(u"MEPHEAD.DAT", IDTABLEMEPAYMENTHEAD) {}

// Lets the posted class reuse this table over another file; the right-justified fields set in
// DoCreateFields then apply to both.
TTableMEPaymentHead::TTableMEPaymentHead(const String& fileName, int32_t tableId)
    : TBoundTable(fileName, u"COMPANY", tableId) {}

void TTableMEPaymentHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
  Obj()->WorkplaceIdFrom()->StringRJust = true;
  Obj()->WorkplaceIdTo()->StringRJust = true;
}

TTableMEPaymentLine::TTableMEPaymentLine()
    : TTableMEPaymentLine(u"MEPLINE.DAT", IDTABLEMEPAYMENTLINE) {}

TTableMEPaymentLine::TTableMEPaymentLine(const String& fileName, int32_t tableId)
    : TBoundTable(fileName, u"COMPANY", tableId) {
  // Set in the constructor that both line classes pass through, so posted lines are numbered on
  // index 0 as well.
  SetSeqNumberIndexNumber(0);
}

void TTableMEPaymentLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->MemberNumber()->StringRJust = true;
}

TTableMEFund::TTableMEFund() : TBoundTable(u"MEFUNDS.DAT", u"COMPANY", IDTABLEMEFUNDS) {}

TTableMEPaymentExtraLine::TTableMEPaymentExtraLine()
    : TTableMEPaymentExtraLine(u"MEPLEXT.DAT", IDTABLEMEPAYMENTEXTRALINE) {}

TTableMEPaymentExtraLine::TTableMEPaymentExtraLine(const String& fileName, int32_t tableId)
    : TBoundTable(fileName, u"COMPANY", tableId) {}

TTableMEPostedPaymentHead::TTableMEPostedPaymentHead()
    : TTableMEPaymentHead(u"MEPPHEAD.DAT", IDTABLEMEPOSTEDPAYMENTHEAD) {}

void TTableMEPostedPaymentHead::DoCreateFields() {
  TTableMEPaymentHead::DoCreateFields();
  // Bound after the parent's step, which has set up the fields and Obj(); from here both Obj() and
  // PostedObj() can be used on the same row.
  BindRecordObject(*this, fPostedObj);
}

TTableMEPostedPaymentLine::TTableMEPostedPaymentLine()
    : TTableMEPaymentLine(u"MEPPLINE.DAT", IDTABLEMEPOSTEDPAYMENTLINE) {}

void TTableMEPostedPaymentLine::DoCreateFields() {
  TTableMEPaymentLine::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

TTableMEPostedPaymentExtraLine::TTableMEPostedPaymentExtraLine()
    : TTableMEPaymentExtraLine(u"MEPPLEXT.DAT", IDTABLEMEPOSTEDPAYMENTEXTRALINE) {}

void TTableMEPostedPaymentExtraLine::DoCreateFields() {
  TTableMEPaymentExtraLine::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

TTableMEFundsGLJournal::TTableMEFundsGLJournal() {
  SetUpCompanyTable(*this, IDTABLEMEFUNDSGLJOURNAL);
}

void TTableMEFundsGLJournal::DoCreateFields() {
  TvqTable::DoCreateFields();
  // A short layout would leave the services reading fields that are not there.
  if (vqFieldCount() < kFirstNamedField + kNamedFields) {
    // Positions count from 0, so the last named field, 11 + 19 = 30, needs 31 fields; a file with
    // 30 raises.
    throw Exception(TableName() + u": " + IntToStr(kFirstNamedField + kNamedFields) +
                    u" fields are needed, the file has " + IntToStr(vqFieldCount()));
  }
  // The accessors in the header index fNamed, so slot 0 (CompanyId) is position 11 and slot 19
  // (CalcCode) is position 30.
  for (int i = 0; i < kNamedFields; ++i) fNamed[i] = vqFields(kFirstNamedField + i);
}

TTableMEFundAutomaticCode::TTableMEFundAutomaticCode()
    : TBoundTable(u"COMPANY", IDTABLEMEAUTOMATICCODES) {}

TTableMEPaymentsContainer::TTableMEPaymentsContainer()
    : TBoundTable(u"COMPANY", IDTABLEMEPAYMENTCONTAINER) {}

TTableMeMemberPointsTrans::TTableMeMemberPointsTrans()
    : TBoundTable(u"MEPOINTS.DAT", u"COMPANY", IDTABLEMEMEMBERPOINTSTRANS) {}

TTableMeMemberPointCalcRules::TTableMeMemberPointCalcRules()
    : TBoundTable(u"MEPORULE.DAT", u"COMPANY", IDTABLEMEMEMBERPOINTCALCRULES) {}

TTableMeAllergies::TTableMeAllergies() : TBoundTable(u"COMPANY", IDTABLEMEALLERG) {}

}  // namespace brennic
