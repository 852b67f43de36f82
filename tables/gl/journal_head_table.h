// The head of a GL journal (GLJHEAD): code, type, period, bank account, flags and the running
// debit and credit totals its lines keep. The head owns, made on first need on its database, a
// standard-text table, a bank-account table and an account table; the database frees them
// first when it goes before the head. The posted twin (its own file and id) inherits it and
// differs only where IsPosted says so.
#pragma once

#include "db/table_ids.h"
#include "records/base/base_head_table.h"

namespace brennic {

class GLJournalHeadObject;
class TTableGLAccount;
class TTableGLBankAccount;
class TTableGLJournalText;

class TTableGLJournalHead : public BaseHeadTable {
 public:
  TTableGLJournalHead();
  ~TTableGLJournalHead() override;
  GLJournalHeadObject* Obj() const { return fObj; }
  // Calculated: TotalDebet - TotalKredit at its decimals.
  TvqField* TotalDifference() const { return fTotalDifference; }
  // Input fields: the head's memo and the account of its bank account.
  TvqField* VoucherBankTransfer() const { return fVoucherBankTransfer; }
  TvqField* BankGlAccount() const { return fBankGlAccount; }

  // While set, the line delete leaves bank-service claims alone; nothing here sets it.
  bool FromGLJournalPosting = false;

  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }
  // The key of the head's point-of-sale link rows.
  String PosLinkKey() const;

  void ZeroTotals();
  void AssignObjValues(const GLJournalHeadObject& head, bool doZeroTotals);
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String&) override { return true; }
  // Storing an edited head never rewrites its lines.
  bool CanDeleteDetailLines() override { return false; }
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  const TableClassInfo* DetailTableClass() const override;
  void ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) override;

 protected:
  String ClassName() const override { return u"_TTableGLJournalHead"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  // The memo with the head in one transaction, when it was changed.
  void InternalPost() override;
  // Memos, attachments, point-of-sale links, lines and the head, in one transaction.
  void InternalDelete() override;

 private:
  void TakeStandardText(TvqField& description);
  void TakeBankAccountDimensions();
  // The bank account's GL account row when BankAccount names an existing bank account whose
  // account exists; null otherwise.
  TTableGLAccount* BankAccountGlAccount();

  GLJournalHeadObject* fObj = nullptr;
  TvqField* fTotalDifference = nullptr;
  TvqField* fVoucherBankTransfer = nullptr;
  TvqField* fBankGlAccount = nullptr;
  TTableGLJournalText* fJournalTexts = nullptr;
  TTableGLBankAccount* fBankAccounts = nullptr;
  TTableGLAccount* fAccounts = nullptr;
};

}  // namespace brennic
