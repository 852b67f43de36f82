// The inbox entries of each notify type: a received e-document (1), a payables invoice that
// awaits approval (2) and an EDI message (3 and 4).
#pragma once

#include <memory>

#include "documents/notify/notify_info.h"

namespace brennic {

class TBDOCvqDataService;
class TTableAPInvoiceHead;
class TTableGeUBLHead;

// Points to a message-ledger head (its LinkRecId).
class TUBLMsgNotifyInfo : public TBaseNotifyInfo {
 public:
  TUBLMsgNotifyInfo();
  explicit TUBLMsgNotifyInfo(const TBaseNotifyInfo& source);
  ~TUBLMsgNotifyInfo() override;

  TNotifyMenuItem* UBLMenuItem = nullptr;  // owned by the menu link
  String SourceCompany, InvoiceId;

  void AddMenuItem() override;
  void Assign(const TBaseNotifyInfo& source) override;
  // Opens the payables or purchase-journal invoice the message became, or says why not.
  void OpenSingle() override;
  void OpenSingle(const TNotifyMenuItem& sender) override;
  void OpenView() override;
  String GetItemCaption() override;
  void InitMenuItems() override;

 private:
  // The document's id and its supplier's or seller's name from the ledger head's message.
  void LoadDocumentData();
  void OpenInvoice(int32_t processStatus, const String& xml);
  TBDOCvqDataService& DataService();

  TTableGeUBLHead* fUBLHeadTbl = nullptr;
  std::unique_ptr<TBDOCvqDataService> fDataService;
};

// Points to a payables invoice head (its LinkRecId).
class TInvoiceApprovalMsgNotifyInfo : public TBaseNotifyInfo {
 public:
  TInvoiceApprovalMsgNotifyInfo() = default;
  explicit TInvoiceApprovalMsgNotifyInfo(const TBaseNotifyInfo& source);
  ~TInvoiceApprovalMsgNotifyInfo() override;

  TNotifyMenuItem* InvAppMenuItem = nullptr;  // owned by the menu link
  String SourceCompany, SourceCompanyName, InvoiceId;

  void AddMenuItem() override;
  void Assign(const TBaseNotifyInfo& source) override;
  void OpenSingle() override;
  void OpenSingle(const TNotifyMenuItem& sender) override;
  void OpenView() override;
  String GetItemCaption() override;
  void InitMenuItems() override;

 private:
  TTableAPInvoiceHead* fApInvHeadTable = nullptr;
};

// Copies nothing and adds no menu entry; opening shows its message.
class TEDINotifyInfo : public TBaseNotifyInfo {
 public:
  TEDINotifyInfo() = default;
  explicit TEDINotifyInfo(const TBaseNotifyInfo&) {}

  TNotifyMenuItem* EDIMenuItem = nullptr;  // nothing fills it

  void Assign(const TBaseNotifyInfo&) override {}
  void OpenSingle() override;
  void OpenSingle(const TNotifyMenuItem& sender) override;
  void OpenView() override {}
  String GetItemCaption() override { return NotifyMessage; }
  void InitMenuItems() override {}
};

}  // namespace brennic
