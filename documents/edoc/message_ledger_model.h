// One message of the e-document ledger (a GEUBLHE head with its text), as the data service
// reads and writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TUBLMessageLedgerModel {
 public:
  int32_t MessageRecordID = 0;
  String XmlStr;
  String Buyer;  // kept in the model only
  TComboBox_GeUnimazeTransGroups MessageAction = TComboBox_GeUnimazeTransGroups::_cbSubmitInvoice;
  TComboBox_GeUnimazeMessageStatus MessageStatus =
      TComboBox_GeUnimazeMessageStatus::_cbUnimazeMsgReceived;
  String MessageId;
  String SourcePartyInfo;       // scheme ":" identifier
  String DestinationPartyInfo;  // the same form
  String Service;
  String ReferenceNo;
  String ReferenceInformation;
  String ComputerName;
  String MACAddress;
  String EANNumber;
  String TerminalName;
  TComboBox_GeUBLMessageTransfer Transfer =
      TComboBox_GeUBLMessageTransfer::_cbUBLMsgTransferInbound;
  TComboBox_GeUBLMessageProcessStatus MessageProcessStatus =
      TComboBox_GeUBLMessageProcessStatus::_cbUBLMsgStatusReceived;
  bool HasAttachment = false;
  TComboBox_GeUBLDocumentDestination MessageDestination =
      TComboBox_GeUBLDocumentDestination::_cbUBLDeUnknown;
  TComboBox_GeUBLMsgValidationStatus ValidationStatus =
      TComboBox_GeUBLMsgValidationStatus::_cbGeUBLMsgValidationApproved;
  String DocumentReferenceNumber;

  // From the exchange service's texts, compared exactly; an unknown text changes nothing.
  void SetMessageAction(const String& action);
  void SetMessageStatus(const String& status);
};

using TUBLMessageLedgerList = std::vector<std::unique_ptr<TUBLMessageLedgerModel>>;

}  // namespace brennic
