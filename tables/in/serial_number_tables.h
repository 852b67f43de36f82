// The serial-number register (INSERIAL.DAT: one row per item code and serial number, with the
// invoice of its latest sale) and the serial-number transactions (INSERLTR.DAT: one row per
// serial number per document line, linked by table id, record id and line id), both in the
// company folder. The register's class methods read a serial's history from an open
// transactions table; the register opens its own transactions table for its rules.
#pragma once

#include <memory>

#include "db/table/table.h"

namespace brennic {

class InSerialNumberObject;
class InSerialTransactionObject;
class TItemsLookupClass;

class TTableInSerialTransAction;

// A serial needs an item that exists and a number of its own within the item. A sold serial or
// one with links cannot be deleted (a placeholder "X" always can). A new warranty end on an
// edited serial goes to its links that have none, in one transaction with the serial's post.
// The serial's item shows beside it in the "__IN" fields while ItemLookup is active.
class TTableInSerialNumber : public TvqTable {
 public:
  TTableInSerialNumber();
  ~TTableInSerialNumber() override;
  InSerialNumberObject* Obj() const { return fObj; }
  TItemsLookupClass& ItemLookup() const { return *fItemLookup; }
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

  // True when the newest link to a posted sales line that has a link to the inventory
  // transactions after it is followed by an outgoing transfer (the nearest such link decides).
  // Leaves table on index 1, ranged on the serial.
  static bool IsInVoiced(TvqTable& table, const String& itemCode, const String& serialNumber);
  // True when the serial is linked to an open sales line other than (headId, seq). Leaves table
  // on index 1, ranged on the serial.
  static bool OnOpenInvoice(TvqTable& table, int32_t headId, int32_t seq, const String& itemCode,
                            const String& serialNumber);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalOpen() override;
  void DoBeforePost() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableInSerialNumber"; }

 private:
  void CopyWarrantyEndToLinks();

  InSerialNumberObject* fObj = nullptr;
  std::unique_ptr<TItemsLookupClass> fItemLookup;
  TTableInSerialTransAction* fLinks = nullptr;  // made on open; the database frees it should it go first
  bool fInPost = false;
};

// The read-only view of the serial transactions, the database's shared lookup of them: stored
// fields only, no calculated fields.
class TTableInSerialTransActionLookup : public TvqTable {
 public:
  TTableInSerialTransActionLookup();
  InSerialTransactionObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInSerialTransActionLookup"; }

 private:
  InSerialTransactionObject* fObj = nullptr;
};

// Its calculated fields "_InvoiceNumber" and "_InvoiceNumberType" carry the number and sales
// type of the posted sales invoice behind a link: a posted sales line (8963) names its head, an
// inventory transaction (9227) from a sales or project invoice names it through its HeadId.
// "LinkToTableDesc" names the kind of line the link is to. The link's item shows in the "__IN"
// fields while ItemLookup is active.
class TTableInSerialTransAction : public TTableInSerialTransActionLookup {
 public:
  TTableInSerialTransAction();
  ~TTableInSerialTransAction() override;
  TItemsLookupClass& ItemLookup() const { return *fItemLookup; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableInSerialTransAction"; }

 private:
  // The posted sales head of recordId, positioned on it; false when there is none.
  bool FindPostedHead(int32_t recordId);
  void SetInvoiceFromPostedHead();

  std::unique_ptr<TItemsLookupClass> fItemLookup;
  TvqTable* fPostedHeads = nullptr;  // made on first use; the database frees it should it go first
};

}  // namespace brennic
