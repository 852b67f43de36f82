// The base classes of the registers whose fields are reached by position rather than through a
// record definition: the bank journal and bank-transfer setup of a company, and the occupation
// codes, pension funds and unions shared by the companies of a country. Each member is the field
// of its number in the record (counting from 0, so 6 is the first after the standard leading
// fields), bound when the fields are built.
#pragma once

#include <initializer_list>

#include "db/table/table.h"

namespace brennic {

// Binds each member to the field numbered from first upwards.
void BindFieldsByPosition(const TvqTable& table, int first, std::initializer_list<TvqField**> members);

// BAJOURN.DAT in the company folder.
class TBaseTableBankJournal : public TvqTable {
 public:
  TBaseTableBankJournal();
  TvqField* CustomerLinkNumber() const { return fCustomerLinkNumber; }
  TvqField* CustomerLinkName() const { return fCustomerLinkName; }
  TvqField* JournalTransferStatus() const { return fJournalTransferStatus; }
  TvqField* TransactionKey() const { return fTransactionKey; }
  TvqField* JournalDate() const { return fJournalDate; }
  TvqField* Reference() const { return fReference; }
  TvqField* ReferenceNumber() const { return fReferenceNumber; }
  TvqField* Description() const { return fDescription; }
  TvqField* Amount() const { return fAmount; }
  TvqField* ReferenceName() const { return fReferenceName; }
  TvqField* ArTransRecordId() const { return fArTransRecordId; }
  TvqField* ABSAmount() const { return fABSAmount; }
  TvqField* AmountLeft() const { return fAmountLeft; }
  TvqField* IDString() const { return fIDString; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableBankJournal"; }

 private:
  TvqField *fCustomerLinkNumber = nullptr, *fCustomerLinkName = nullptr,
           *fJournalTransferStatus = nullptr, *fTransactionKey = nullptr,
           *fJournalDate = nullptr, *fReference = nullptr, *fReferenceNumber = nullptr,
           *fDescription = nullptr, *fAmount = nullptr, *fReferenceName = nullptr,
           *fArTransRecordId = nullptr, *fABSAmount = nullptr, *fAmountLeft = nullptr,
           *fIDString = nullptr;
};

// BATRSET.DAT in the company folder: how a paid transfer is booked in two companies.
class TBaseTableBATransSetup : public TvqTable {
 public:
  TBaseTableBATransSetup();
  TvqField* PaymentHeadRecordId() const { return fPaymentHeadRecordId; }
  TvqField* Amount() const { return fAmount; }
  TvqField* SSNumber() const { return fSSNumber; }
  TvqField* BankCode() const { return fBankCode; }
  TvqField* BankAccount() const { return fBankAccount; }
  TvqField* BankAccType() const { return fBankAccType; }
  TvqField* BankAccGroup() const { return fBankAccGroup; }
  TvqField* RecordPaid() const { return fRecordPaid; }
  TvqField* ActualPaymentDate() const { return fActualPaymentDate; }
  TvqField* CompanyId1() const { return fCompanyId1; }
  TvqField* Id1DebetGLAccount() const { return fId1DebetGLAccount; }
  TvqField* Id1DebetDim1() const { return fId1DebetDim1; }
  TvqField* Id1DebetGLJournalText() const { return fId1DebetGLJournalText; }
  TvqField* Id1DebetReference() const { return fId1DebetReference; }
  TvqField* Id1CreditGLAccount() const { return fId1CreditGLAccount; }
  TvqField* Id1CreditDim1() const { return fId1CreditDim1; }
  TvqField* Id1CreditGLJournalText() const { return fId1CreditGLJournalText; }
  TvqField* Id1CreditReference() const { return fId1CreditReference; }
  TvqField* CompanyId2() const { return fCompanyId2; }
  TvqField* Id2DebetGLAccount() const { return fId2DebetGLAccount; }
  TvqField* Id2DebetDim1() const { return fId2DebetDim1; }
  TvqField* Id2DebetGLJournalText() const { return fId2DebetGLJournalText; }
  TvqField* Id2DebetReference() const { return fId2DebetReference; }
  TvqField* Id2CreditGLAccount() const { return fId2CreditGLAccount; }
  TvqField* Id2CreditDim1() const { return fId2CreditDim1; }
  TvqField* Id2CreditGLJournalText() const { return fId2CreditGLJournalText; }
  TvqField* Id2CreditReference() const { return fId2CreditReference; }
  TvqField* RecordPostedToGL() const { return fRecordPostedToGL; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableBATransSetup"; }

 private:
  TvqField *fPaymentHeadRecordId = nullptr, *fAmount = nullptr, *fSSNumber = nullptr,
           *fBankCode = nullptr, *fBankAccount = nullptr, *fBankAccType = nullptr,
           *fBankAccGroup = nullptr, *fRecordPaid = nullptr, *fActualPaymentDate = nullptr,
           *fCompanyId1 = nullptr, *fId1DebetGLAccount = nullptr, *fId1DebetDim1 = nullptr,
           *fId1DebetGLJournalText = nullptr, *fId1DebetReference = nullptr,
           *fId1CreditGLAccount = nullptr, *fId1CreditDim1 = nullptr,
           *fId1CreditGLJournalText = nullptr, *fId1CreditReference = nullptr,
           *fCompanyId2 = nullptr, *fId2DebetGLAccount = nullptr, *fId2DebetDim1 = nullptr,
           *fId2DebetGLJournalText = nullptr, *fId2DebetReference = nullptr,
           *fId2CreditGLAccount = nullptr, *fId2CreditDim1 = nullptr,
           *fId2CreditGLJournalText = nullptr, *fId2CreditReference = nullptr,
           *fRecordPostedToGL = nullptr;
};

// ISTARF95.DAT in the country folder of COMMON.
class TBaseTableIstarf95 : public TvqTable {
 public:
  TBaseTableIstarf95();
  TvqField* Code() const { return fCode; }
  TvqField* Description() const { return fDescription; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableIstarf95"; }

 private:
  TvqField *fCode = nullptr, *fDescription = nullptr;
};

// The fourteen fields that the pension-fund and union registers share; the two classes differ
// only in their file and id.
class TFundRegisterBaseTable : public TvqTable {
 public:
  TvqField* Code() const { return fCode; }
  TvqField* Name() const { return fName; }
  TvqField* Address1() const { return fAddress1; }
  TvqField* Address2() const { return fAddress2; }
  TvqField* Address3() const { return fAddress3; }
  TvqField* ZipCode() const { return fZipCode; }
  TvqField* City() const { return fCity; }
  TvqField* SSNumber() const { return fSSNumber; }
  TvqField* Phone() const { return fPhone; }
  TvqField* Fax() const { return fFax; }
  TvqField* Email() const { return fEmail; }
  TvqField* URL() const { return fURL; }
  TvqField* Contact() const { return fContact; }
  TvqField* PhoneContact() const { return fPhoneContact; }

 protected:
  TFundRegisterBaseTable(const char16_t* fileName, int32_t tableId);
  void DoCreateFields() override;

 private:
  TvqField *fCode = nullptr, *fName = nullptr, *fAddress1 = nullptr, *fAddress2 = nullptr,
           *fAddress3 = nullptr, *fZipCode = nullptr, *fCity = nullptr, *fSSNumber = nullptr,
           *fPhone = nullptr, *fFax = nullptr, *fEmail = nullptr, *fURL = nullptr,
           *fContact = nullptr, *fPhoneContact = nullptr;
};

// LIFEYRSJ.DAT in the country folder of COMMON: the pension funds.
class TBaseTableLifeyrissjodir : public TFundRegisterBaseTable {
 public:
  TBaseTableLifeyrissjodir();

 protected:
  String ClassName() const override { return u"_TBaseTableLifeyrissjodir"; }
};

// STETTARF.DAT in the country folder of COMMON: the unions.
class TBaseTableStettarfelog : public TFundRegisterBaseTable {
 public:
  TBaseTableStettarfelog();

 protected:
  String ClassName() const override { return u"_TBaseTableStettarfelog"; }
};

}  // namespace brennic
