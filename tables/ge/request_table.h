// Work requests (GEREQUES.DAT): planned work with a type, a status, a job with its phase and task,
// a supervisor, a worker and a time slot. Job requests are numbered from a company text counter
// under its row lock. A post mirrors the status into the event booking of the same number, writes
// the four memo texts and, with Reschedule, moves the worker's following requests in time, all
// in one transaction; a delete takes the memos and attachments with it in one transaction.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableGeLinks;
class TValidationMessages;
class TvqDefaultDatabase;

class TTableGeRequest : public TBoundTable<GeRequestObject> {
 public:
  TTableGeRequest();
  ~TTableGeRequest() override;

  // The kind of requests the table works with; new rows take it. Applied at once when open.
  TComboBox_GeRequestType RequestType() const { return fRequestType; }
  void SetRequestType(TComboBox_GeRequestType value);
  // Every post first moves the worker's following requests when the slot changed.
  bool Reschedule = false;
  // Requests inside the edited slot jump over it instead of being pushed after it.
  bool JumpingRequests = false;

  // Gives back a job request number that was drawn but not used, when it is still the last one
  // handed out (compared and stepped back under the counter's row lock).
  void RestoreUnusedJobRequestNumber(const String& myNumber);
  void Validate(StringList* warningMessage) override;
  // A job request named by project transactions or journal lines stays.
  bool CanDelete(String& errorText) override;
  using TBoundTable::CanDelete;

  TvqField* ExtraDesc() const { return fExtraDesc; }
  TvqField* InvoiceText() const { return fInvoiceText; }
  TvqField* MemoText() const { return fMemoText; }
  TvqField* CustCommunText() const { return fCustCommunText; }
  TvqField* JobName() const { return fJobName; }
  TvqField* SupervisorName() const { return fSupervisorName; }
  TvqField* PhaseName() const { return fPhaseName; }
  TvqField* TaskName() const { return fTaskName; }
  TvqField* WorkerName() const { return fWorkerName; }
  TvqField* BookingDate() const { return fBookingDate; }
  TvqField* CreatedByName() const { return fCreatedByName; }
  TvqField* InvoiceNumbers() const { return fInvoiceNumbers; }

  // The values of the row when its edit began; the empty values for a new row or no edit.
  struct TSlot {
    String Worker;
    double DateTimeFrom = 0, DateTimeTo = 0;
    bool Scheduled = false, Locked = false;
    int32_t Status = 0, NumberOfWorkers = 0;
  };

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeRequest"; }

 private:
  TvqDefaultDatabase* Company() const;
  void ApplyRequestType();
  String NextJobRequestNumber();
  void LookupInvoiceNumbers();
  TTableGeLinks& Links();
  TSlot CurrentSlot() const;
  TSlot StoredSlot();
  void UpdateBookingStatus(int32_t status);
  void WriteMemos();
  void ValidateJobRequest(TValidationMessages& messages);
  // request_rescheduling.cpp
  void RescheduleRequests(const TSlot& old);
  void ShiftWorkerRequests(const TSlot& old, const String& worker, bool previousRun,
                           int32_t minutes);
  TTableGeRequest& PrivateCopy(TTableGeRequest*& copy);

  TComboBox_GeRequestType fRequestType = TComboBox_GeRequestType::_cbRequestTypeNone;
  TvqField *fExtraDesc = nullptr, *fInvoiceText = nullptr, *fMemoText = nullptr,
           *fCustCommunText = nullptr, *fJobName = nullptr, *fSupervisorName = nullptr,
           *fPhaseName = nullptr, *fTaskName = nullptr, *fWorkerName = nullptr,
           *fBookingDate = nullptr, *fCreatedByName = nullptr, *fInvoiceNumbers = nullptr;
  // Private tables, made on first use and freed with the table (by the database when it goes
  // first): the read and write copies of rescheduling and the links the invoices are found by.
  TTableGeRequest* fGeRequestTableLookUp = nullptr;
  TTableGeRequest* fGeRequestTableEdit = nullptr;
  TTableGeLinks* fTableGeLinks = nullptr;
};

}  // namespace brennic
