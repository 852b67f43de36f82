// TTableBaseSerial ("_TTableBaseSerial"): the serial-number level of the line chain. A line of an
// item tracked by serial number carries a collection of serial numbers, loaded from and written to
// the serial-number transactions (INSERLTR, one row per serial number per line, linked by table
// id, record id and line id) and the serial-number register (INSERIAL, one row per item and serial
// number, with the invoice of its latest sale). Shown in the calculated field
// "_SerialNumbersString".
//
// Serial handling is on (SerialActive) only on a company database; loading and writing also need
// ItemUsesSerialNumbers of the heir.
//
// State and who changes it:
//   fSerialNumbers  follows the current row: loaded on edit, cancel and each calculation of the
//                   calculated fields; cleared on insert and when a new line's item code changes;
//                   written on post (InternalUpdateSerial), its rows removed on delete.
//   fSerialLinkTo*  AssignSerialLinks, from the current row.
//   fSerialTransTable, fTableInSerialNumber  opened on first use by AssignSerialLinks; owned.
//   fHeadIsRefreshingDetails  set and cleared by BaseHeadTable::RefreshDetail (restored by a scope
//                   guard, also on failure); a post then writes the line alone.
// Every write of the line and its serial rows runs in one transaction: a failure rolls them back
// together and is raised again.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/serial_number_collection.h"
#include "records/base/base_raw_line_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class InSerialNumberObject;
class InSerialTransactionObject;

class TTableBaseSerial : public BaseRawLineTable {
 public:
  explicit TTableBaseSerial(TvqDatabase* database = nullptr);
  ~TTableBaseSerial() override;

  // Whether the current line's item is tracked by serial number.
  virtual bool ItemUsesSerialNumbers() const { return false; }
  // Rewrites the line's serial rows in a transaction of their own (when serial handling is on).
  virtual void UpdateSerials();

  bool SerialActive() const { return fSerialActive; }
  void SetSerialActive(bool value) { fSerialActive = value; }
  TSerialNumberCollection& SerialNumbers() const { return *fSerialNumbers; }
  TvqField* ItemCodeField() const { return fItemCodeField; }
  void SetItemCodeField(TvqField* value) { fItemCodeField = value; }
  TvqField* DateField() const { return fDateField; }
  void SetDateField(TvqField* value) { fDateField = value; }
  TvqField* InvoiceNumberField() const { return fInvoiceNumberField; }
  void SetInvoiceNumberField(TvqField* value) { fInvoiceNumberField = value; }
  TvqField* SerialNumbersString() const { return f_SerialNumbersString; }
  TComboBox_INJLineTransferStatus IntransStatus() const { return fIntransStatus; }
  void SetIntransStatus(TComboBox_INJLineTransferStatus value) { fIntransStatus = value; }
  bool HeadIsRefreshingDetails() const { return fHeadIsRefreshingDetails; }

  // Pads the collection with "X" items of the line's item up to |count| items (none removed).
  void CreateXSerials(int32_t count);
  void AddSerialNumbersCollection(const TSerialNumberCollection* value);
  void SetSerialNumbers(const TSerialNumberCollection* value);
  void ClearSerialNumbers();
  // The register row of the collection's item index (the register stands on it), or null.
  InSerialNumberObject* SerialNumberObj(int32_t index);
  bool SerialNumberInvoiced(int32_t index);
  bool SerialNumberOnOpenInvoice(int32_t index);

  // Takes this line's link from the current row and opens the two serial tables on first use.
  // Raises "Need id for AssignSerialLinks" for a line without "RecordId" and "HeadId".
  void AssignSerialLinks();
  void LoadSerialNumbers();
  int32_t SerialLinkToTable() const { return fSerialLinkToTable; }
  int32_t SerialLinkToRecordId() const { return fSerialLinkToRecordId; }
  int32_t SerialLinkToLineId() const { return fSerialLinkToLineId; }

 protected:
  void InternalCancel() override;
  void InternalEdit() override;
  void InternalInsert() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableBaseSerial"; }

  // Deletes this line's serial rows (clearing the register's sale mark of this invoice) and,
  // unless deleting, writes one row per item of the collection. Runs inside the caller's
  // transaction.
  void InternalUpdateSerial(bool deleting);

 private:
  friend class BaseHeadTable;

  bool SerialWritable() const;
  bool HasSaleFields() const;
  void ApplySaleMark(InSerialNumberObject& row) const;
  void ClearSaleMarksOfLine();
  void WriteSerialItem(const TSerialNumberItem& item);

  bool fSerialActive = false;
  std::unique_ptr<TSerialNumberCollection> fSerialNumbers;
  TvqField* fItemCodeField = nullptr;
  TvqField* fDateField = nullptr;
  TvqField* f_SerialNumbersString = nullptr;
  int32_t fSerialLinkToTable = 0;
  int32_t fSerialLinkToRecordId = 0;
  int32_t fSerialLinkToLineId = 0;
  InSerialTransactionObject* fSerialTransObj = nullptr;
  InSerialNumberObject* fInSerialNumberObj = nullptr;
  TvqTable* fSerialTransTable = nullptr;
  TvqTable* fTableInSerialNumber = nullptr;
  TComboBox_INJLineTransferStatus fIntransStatus = TComboBox_INJLineTransferStatus::_cbINJLineNone;
  TvqField* fInvoiceNumberField = nullptr;
  bool fHeadIsRefreshingDetails = false;
};

}  // namespace brennic
