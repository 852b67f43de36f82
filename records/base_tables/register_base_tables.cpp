/*
 * Sets up the bank and shared registers and binds their members to fields by number. Each
 * constructor fixes file, folder, sharing and id through one helper, and each DoCreateFields lets
 * the base class build the fields before binding them. Nothing compares member names with field
 * names, so the order of each list must follow the record layout.
 */
#include "records/base_tables/register_base_tables.h"

#include "db/table_ids.h"

namespace brennic {
namespace {

constexpr int kFirstMemberField = 6;

// A company register, or a shared one in the country's folder of COMMON.
void SetUpRegister(TvqTable& table, const char16_t* fileName, bool perCompany, int32_t tableId) {
  table.SetTableName(fileName);
  // One flag drives three settings: true gives the COMPANY folder, split by company; false gives
  // COMMON, split by country instead.
  table.SetDatapath(perCompany ? u"COMPANY" : u"COMMON");
  table.UseCompany = perCompany;
  table.SetCountryDependent(!perCompany);
  table.SetTableID(tableId);
}

}  // namespace

// Takes the addresses of the members so that it can fill them in. With first 6 and the list fCode,
// fDescription, fCode gets field 6 and fDescription field 7. The table's fields must already be
// built.
void BindFieldsByPosition(const TvqTable& table, int first,
                          std::initializer_list<TvqField**> members) {
  for (TvqField** member : members) *member = table.vqFields(first++);
}

TBaseTableBankJournal::TBaseTableBankJournal() {
  SetUpRegister(*this, u"BAJOURN.DAT", true, IDTABLEBANKJOURNAL);
}

void TBaseTableBankJournal::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Runs from CustomerLinkNumber at 6 to IDString at 19.
  BindFieldsByPosition(*this, kFirstMemberField,
                       {&fCustomerLinkNumber, &fCustomerLinkName, &fJournalTransferStatus,
                        &fTransactionKey, &fJournalDate, &fReference, &fReferenceNumber,
                        &fDescription, &fAmount, &fReferenceName, &fArTransRecordId, &fABSAmount,
                        &fAmountLeft, &fIDString});
}

TBaseTableBATransSetup::TBaseTableBATransSetup() {
  SetUpRegister(*this, u"BATRSET.DAT", true, IDTABLEBANKTRANSFERSETUP);
}

void TBaseTableBATransSetup::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The two companies have blocks of the same shape: CompanyId1 is field 15, with its debit side
  // at 16 to 19 and credit side at 20 to 23; CompanyId2 is 24, with 25 to 28 and 29 to 32.
  // RecordPostedToGL closes the list at 33.
  BindFieldsByPosition(
      *this, kFirstMemberField,
      {&fPaymentHeadRecordId, &fAmount, &fSSNumber, &fBankCode, &fBankAccount, &fBankAccType,
       &fBankAccGroup, &fRecordPaid, &fActualPaymentDate, &fCompanyId1, &fId1DebetGLAccount,
       &fId1DebetDim1, &fId1DebetGLJournalText, &fId1DebetReference, &fId1CreditGLAccount,
       &fId1CreditDim1, &fId1CreditGLJournalText, &fId1CreditReference, &fCompanyId2,
       &fId2DebetGLAccount, &fId2DebetDim1, &fId2DebetGLJournalText, &fId2DebetReference,
       &fId2CreditGLAccount, &fId2CreditDim1, &fId2CreditGLJournalText, &fId2CreditReference,
       &fRecordPostedToGL});
}

TBaseTableIstarf95::TBaseTableIstarf95() {
  SetUpRegister(*this, u"ISTARF95.DAT", false, IDTABLEISTARF95);
}

void TBaseTableIstarf95::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindFieldsByPosition(*this, kFirstMemberField, {&fCode, &fDescription});
}

TFundRegisterBaseTable::TFundRegisterBaseTable(const char16_t* fileName, int32_t tableId) {
  SetUpRegister(*this, fileName, false, tableId);
}

void TFundRegisterBaseTable::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Code is field 6 and PhoneContact field 19, for each register built on this class.
  BindFieldsByPosition(*this, kFirstMemberField,
                       {&fCode, &fName, &fAddress1, &fAddress2, &fAddress3, &fZipCode, &fCity,
                        &fSSNumber, &fPhone, &fFax, &fEmail, &fURL, &fContact, &fPhoneContact});
}

// Binding is inherited, so this register and the unions must keep the same record layout.
TBaseTableLifeyrissjodir::TBaseTableLifeyrissjodir()
    : TFundRegisterBaseTable(u"LIFEYRSJ.DAT", IDTABLELIFEYRISSJODIR) {}

TBaseTableStettarfelog::TBaseTableStettarfelog()
    : TFundRegisterBaseTable(u"STETTARF.DAT", IDTABLESTETTARFELOG) {}

}  // namespace brennic
