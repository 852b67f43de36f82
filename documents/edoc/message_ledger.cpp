// The message ledger of the e-document data service: a head per message and its XML text in
// line rows of at most 2000 UTF-16 units each.
#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "foundation/messages.h"
#include "foundation/zip_memo_list.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "tables/ge/ubl_message_tables.h"

namespace brennic {
namespace {

// Index numbers of the ledger head table: by record id, by message id and by process status.
constexpr int32_t kLedgerByRecordId = 0;
constexpr int32_t kByMessageId = 7;
constexpr int32_t kByProcessStatus = 8;
constexpr uint16_t kPieceLength = 2000;
constexpr int32_t kLedgerHeadTableId = 10392;
constexpr int32_t kAttachmentMemoMiscId = 400;

constexpr char16_t kAddFailed[] = u"Villa kom þegar reynt var skrá UBL skeyti: %s";
constexpr char16_t kAttachmentCheckFailed[] =
    u"Villa kom þegar reynt var að athuga hvort UBL skeyti innihaldi viðhengi: %s";
constexpr char16_t kAttachmentFlagFailed[] =
    u"Villa kom þegar reynt var að uppfæra rofa vegna viðhengi á UBL skeyti: %s";
constexpr char16_t kStatusFailed[] = u"Villa kom þegar reynt var að uppfæra stöðu á UBL skeyti: %s";
constexpr char16_t kValidationFailed[] =
    u"Villa kom þegar reynt var að uppfæra rofa vegna villustöðu á UBL skeyti: %s";

// Only the inner message goes into the new one: the ledger's texts are never repeated.
template <class Result>
Result Rewrapped(const char16_t* text, int32_t messageId, const std::function<Result()>& work) {
  // Only Exception and types derived from it are rewrapped; anything else thrown passes through
  // unchanged. Result may be void, since returning a void call is allowed.
  try {
    return work();
  } catch (const Exception& e) {
    throw Exception(FormatCatalogMessage(text, {FormatArg(e.Message())}, messageId));
  }
}

template <class E>
int32_t AsInt(E value) {
  return static_cast<int32_t>(value);
}

}  // namespace

// The place of a text in the table is the enum value, so the order must follow
// TComboBox_GeUnimazeTransGroups: "SubmitOrder" gives 6. An unknown text, or one in other case,
// leaves MessageAction as it was.
void TUBLMessageLedgerModel::SetMessageAction(const String& action) {
  static constexpr const char16_t* kActions[] = {
      u"SubmitInvoice",   u"CorrectWithCredit",    u"CorrectWithDebit", u"DisputeInvoice",
      u"SubmitStatement", u"SubmitCatalogue",      u"SubmitOrder",      u"SubmitUtilityStatement",
      u"SubmitDocument",  u"SubmitBillingResponse"};
  for (size_t i = 0; i < std::size(kActions); ++i) {
    if (action == kActions[i]) MessageAction = static_cast<TComboBox_GeUnimazeTransGroups>(i);
  }
}

// Works like SetMessageAction: "Pending delivery" gives 4, and a text that is not listed keeps the
// present status. Inserting a text in the middle would shift the values after it.
void TUBLMessageLedgerModel::SetMessageStatus(const String& status) {
  static constexpr const char16_t* kStatuses[] = {
      u"Received",         u"Delivered",          u"Processed", u"Failed",
      u"Pending delivery", u"Pending processing", u"Logged",    u"Not set"};
  for (size_t i = 0; i < std::size(kStatuses); ++i) {
    if (status == kStatuses[i]) MessageStatus = static_cast<TComboBox_GeUnimazeMessageStatus>(i);
  }
}

// Besides answering, it moves the cursor of the head table. After true, Heads().Obj() is the found
// row, and the callers rely on that until the next search.
bool TBDOCvqDataService::FindHead(int32_t recordId) {
  TTableGeUBLHead& heads = Heads();
  heads.SetIndexNumber(kLedgerByRecordId);
  return heads.Findkey({Variant::Integer(recordId)});
}

// Also switches the table to the message-id index, so calling either FindHead during a walk over
// the heads would disturb that walk.
bool TBDOCvqDataService::FindHead(const String& messageId) {
  TTableGeUBLHead& heads = Heads();
  heads.SetIndexNumber(kByMessageId);
  return heads.Findkey({Variant::Str(messageId)});
}

// Writes the head and its text rows in one transaction and returns the new head's record id. A
// failure comes out as an Exception with the ledger's own text around the inner message.
int32_t TBDOCvqDataService::AddToMessageLedger(const TUBLMessageLedgerModel& info) {
  return Rewrapped<int32_t>(kAddFailed, 3043184, [&]() -> int32_t {
    TTableGeUBLHead& heads = Heads();
    TTableGeUBLLines& lines = Lines();
    TransactionScope transaction(Database());
    // Declared after the transaction, so it is destroyed first: an insert still open after a
    // failure is cancelled before the transaction scope ends.
    RestoreOnExit cancelEdits([&] {
      heads.Cancel();
      lines.Cancel();
    });
    GEUBLHeadObject& head = *heads.Obj();
    heads.Insert();
    head.MessageAction()->SetAsInteger(AsInt(info.MessageAction));
    head.MessageStatus()->SetAsInteger(AsInt(info.MessageStatus));
    head.MessageId()->SetAsString(info.MessageId);
    head.SourcePartyInfo()->SetAsString(info.SourcePartyInfo);
    head.DestinationPartyInfo()->SetAsString(info.DestinationPartyInfo);
    head.Service()->SetAsString(info.Service);
    head.ReferenceNo()->SetAsString(info.ReferenceNo);
    head.ReferenceInformation()->SetAsString(info.ReferenceInformation);
    head.ComputerName()->SetAsString(info.ComputerName);
    head.MACAddress()->SetAsString(info.MACAddress);
    head.EANNumber()->SetAsString(info.EANNumber);
    head.TerminalName()->SetAsString(info.TerminalName);
    head.Transfer()->SetAsInteger(AsInt(info.Transfer));
    // A status of 0 puts the message among those that GetUnprosessedMessages hands out.
    head.MessageProcessStatus()->SetAsInteger(AsInt(info.MessageProcessStatus));
    head.HasAttachment()->SetAsBoolean(info.HasAttachment);
    head.MessageDestination()->SetAsInteger(AsInt(info.MessageDestination));
    head.ValidationStatus()->SetAsInteger(AsInt(info.ValidationStatus));
    head.DocumentReferenceNumber()->SetAsString(info.DocumentReferenceNumber);
    // The head must be posted before the text rows, which need its record id for their HeadId.
    heads.Post();
    const int32_t headId = head.RecordId()->GetAsInteger();
    TZipMemoList pieces;
    // Blanks around the XML are dropped before it is cut. A text of 4500 units needs at least
    // three rows.
    pieces.Add(Trim(info.XmlStr), kPieceLength);
    GEUBLLinesObject& line = *lines.Obj();
    for (int n = 0; n < pieces.Count(); ++n) {
      lines.Insert();
      line.HeadId()->SetAsInteger(headId);
      // Pieces are counted from 0 but stored from 1, and this number keeps the order of the text.
      line.SequenceNumber()->SetAsInteger(n + 1);
      // The row's message type repeats the head's action.
      line.MessageType()->SetAsInteger(AsInt(info.MessageAction));
      line.TheMemo()->SetAsString(pieces.GetItems(n));
      lines.Post();
    }
    // Comes after the last piece, so a failure at any row skips the commit for the head and all
    // rows alike.
    transaction.Commit();
    return headId;
  });
}

bool TBDOCvqDataService::MessageExistsInLedger(const String& theMessageId) {
  return FindHead(theMessageId);
}

bool TBDOCvqDataService::MessageExistsInLedger(int32_t ledgerRecId) {
  return FindHead(ledgerRecId);
}

bool TBDOCvqDataService::MessageHasAttachment(int32_t theMsgLedgerRecId) {
  return Rewrapped<bool>(kAttachmentCheckFailed, 3043180, [&] {
    // The search must come first: without a found head the flag would be read from whatever row
    // the cursor stood on. A missing head gives false.
    return FindHead(theMsgLedgerRecId) && Heads().Obj()->HasAttachment()->GetAsBoolean();
  });
}

namespace {

// Changes one field of the row the cursor is on, so a successful FindHead must come directly
// before it. A failed set or post cancels the edit, so the shared table does not stay in edit
// state, and the error goes on to the caller.
void EditAndPost(TvqTable& heads, TvqField& field, const Variant& value) {
  heads.Edit();
  try {
    field.SetAsVariant(value);
    heads.Post();
  } catch (...) {
    heads.Cancel();
    throw;
  }
}

}  // namespace

// An unknown message id is passed over silently; the caller gets neither an exception nor a sign
// that nothing was written.
void TBDOCvqDataService::UpdateMessageLedgerStatus(const String& theMessageId,
                                                   TComboBox_GeUnimazeMessageStatus status) {
  Rewrapped<void>(kStatusFailed, 3043183, [&] {
    if (!FindHead(theMessageId)) return;
    EditAndPost(Heads(), *Heads().Obj()->MessageStatus(), Variant::Integer(AsInt(status)));
  });
}

void TBDOCvqDataService::UpdateMessageLedgerAttachmentFlag(const String& theMessageId,
                                                           bool hasAttachment) {
  Rewrapped<void>(kAttachmentFlagFailed, 3043181, [&] {
    if (!FindHead(theMessageId)) return;
    EditAndPost(Heads(), *Heads().Obj()->HasAttachment(), Variant::Boolean(hasAttachment));
  });
}

// Does the same as the overload above by record id. Both failures have the same text, and only the
// catalogue number, 3043181 or 3043182, tells them apart.
void TBDOCvqDataService::UpdateMessageLedgerAttachmentFlag(int32_t theMsgLedgerRecId,
                                                           bool hasAttachment) {
  Rewrapped<void>(kAttachmentFlagFailed, 3043182, [&] {
    if (!FindHead(theMsgLedgerRecId)) return;
    EditAndPost(Heads(), *Heads().Obj()->HasAttachment(), Variant::Boolean(hasAttachment));
  });
}

// Writes only the validation status; the message status and process status of the head stay as
// they are.
void TBDOCvqDataService::UpdateMessageLedgerValidationStatus(
    int32_t theMsgLedgerRecId, TComboBox_GeUBLMsgValidationStatus status) {
  Rewrapped<void>(kValidationFailed, 3045184, [&] {
    if (!FindHead(theMsgLedgerRecId)) return;
    EditAndPost(Heads(), *Heads().Obj()->ValidationStatus(), Variant::Integer(AsInt(status)));
  });
}

// Unlike the update methods above, it reports a missing head by returning false and lets a failure
// through without a text of its own.
bool TBDOCvqDataService::SetMessageDestination(int32_t theMsgLedgerRecId,
                                               Destination newDestination) {
  if (!FindHead(theMsgLedgerRecId)) return false;
  EditAndPost(Heads(), *Heads().Obj()->MessageDestination(),
              Variant::Integer(AsInt(newDestination)));
  return true;
}

bool TBDOCvqDataService::ChangeMessageDestination(int32_t messageRecordId,
                                                  Destination newDestination) {
  return SetMessageDestination(messageRecordId, newDestination);
}

// The database makes this change itself, so FindHead and EditAndPost have no part in it.
bool TBDOCvqDataService::ChangeMessageProcessStatus(int32_t messageRecordId,
                                                    TComboBox_GeUBLMessageProcessStatus newStatus) {
  return Database().ChangeGeUBLMessageProcessStatus(messageRecordId, newStatus);
}

// Index 0 is walked, not the message-id index: the first head in record order answers.
int32_t TBDOCvqDataService::GetMessageLedgerRecId(const String& theMessageId) {
  TTableGeUBLHead& heads = Heads();
  heads.SetIndexNumber(kLedgerByRecordId);
  // Reads head after head until one matches, so an unknown id costs a walk through the whole
  // ledger.
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (heads.Obj()->MessageId()->GetAsString() == theMessageId) {
      return heads.Obj()->RecordId()->GetAsInteger();
    }
  }
  // 0 stands for not found.
  return 0;
}

// An empty text means that the head is missing or that its message id is empty.
String TBDOCvqDataService::GetMessageLedgerMessageId(int32_t ledgerRecId) {
  if (!FindHead(ledgerRecId)) return String();
  return Heads().Obj()->MessageId()->GetAsString();
}

String TBDOCvqDataService::GetMessageLedgerDocFromRecId(int32_t ledgerRecId) {
  return Database().GetGeUBLXMLInvoice(ledgerRecId);
}

// Expects the cursor on the wanted head and does no search of its own. The casts reverse the AsInt
// calls of AddToMessageLedger, so the numbers behind the enums must not change while rows are
// stored.
void TBDOCvqDataService::ReadHead(TUBLMessageLedgerModel& model) {
  const GEUBLHeadObject& head = *Heads().Obj();
  model.MessageRecordID = head.RecordId()->GetAsInteger();
  model.MessageAction =
      static_cast<TComboBox_GeUnimazeTransGroups>(head.MessageAction()->GetAsInteger());
  model.MessageStatus =
      static_cast<TComboBox_GeUnimazeMessageStatus>(head.MessageStatus()->GetAsInteger());
  model.MessageId = head.MessageId()->GetAsString();
  model.SourcePartyInfo = head.SourcePartyInfo()->GetAsString();
  model.DestinationPartyInfo = head.DestinationPartyInfo()->GetAsString();
  model.Service = head.Service()->GetAsString();
  model.ReferenceNo = head.ReferenceNo()->GetAsString();
  model.ReferenceInformation = head.ReferenceInformation()->GetAsString();
  model.ComputerName = head.ComputerName()->GetAsString();
  model.MACAddress = head.MACAddress()->GetAsString();
  model.EANNumber = head.EANNumber()->GetAsString();
  model.TerminalName = head.TerminalName()->GetAsString();
  model.Transfer = static_cast<TComboBox_GeUBLMessageTransfer>(head.Transfer()->GetAsInteger());
  model.MessageProcessStatus =
      static_cast<TComboBox_GeUBLMessageProcessStatus>(head.MessageProcessStatus()->GetAsInteger());
  model.MessageDestination =
      static_cast<TComboBox_GeUBLDocumentDestination>(head.MessageDestination()->GetAsInteger());
  model.ValidationStatus =
      static_cast<TComboBox_GeUBLMsgValidationStatus>(head.ValidationStatus()->GetAsInteger());
  // Fetched for every head read, so a list of messages holds all their texts in memory.
  model.XmlStr = Database().GetGeUBLXMLInvoice(model.MessageRecordID);
}

// Null means that there is no such head; otherwise the caller owns a copy that later cursor moves
// do not touch.
std::unique_ptr<TUBLMessageLedgerModel> TBDOCvqDataService::GetMessage(int32_t messageRecordId) {
  if (!FindHead(messageRecordId)) return nullptr;
  auto model = std::make_unique<TUBLMessageLedgerModel>();
  ReadHead(*model);
  return model;
}

TUBLMessageLedgerList TBDOCvqDataService::GetUnprosessedMessages() {
  TTableGeUBLHead& heads = Heads();
  heads.SetIndexNumber(kByProcessStatus);
  heads.SetRange(Variant::Integer(0));
  // Lifts the range even when reading a head throws; otherwise later users of the same table would
  // see only status 0.
  RestoreOnExit cancelRange([&heads] { heads.CancelRange(); });
  TUBLMessageLedgerList list;
  for (heads.First(); !heads.Eof(); heads.Next()) {
    auto model = std::make_unique<TUBLMessageLedgerModel>();
    // Reads the current row in place. GetMessage would not do here, as its FindHead switches the
    // index in the middle of the walk.
    ReadHead(*model);
    list.push_back(std::move(model));
  }
  return list;
}

// The document type does not narrow the test.
bool TBDOCvqDataService::HasUnprosessedMessages(TComboBox_GeUBLDocumentType) {
  TTableGeUBLHead& heads = Heads();
  heads.SetIndexNumber(kByProcessStatus);
  heads.SetRange(Variant::Integer(0));
  RestoreOnExit cancelRange([&heads] { heads.CancelRange(); });
  // One step to the first row is enough, so no model is built and no XML is fetched.
  heads.First();
  return !heads.Eof();
}

// Compares both parties and the message and validation statuses only; different ids, texts or
// process statuses still count as the same. A null check gives false.
bool TBDOCvqDataService::CheckErrorMessageIsSame(const TUBLMessageLedgerModel& source,
                                                 const TUBLMessageLedgerModel* check) {
  return check != nullptr && source.SourcePartyInfo == check->SourcePartyInfo &&
         source.DestinationPartyInfo == check->DestinationPartyInfo &&
         source.MessageStatus == check->MessageStatus &&
         source.ValidationStatus == check->ValidationStatus;
}

// Null means no invoice or no external reference, so a returned list has at least one entry, in
// document order. It also sets the ledger's attachment flag as a side effect.
std::unique_ptr<std::vector<String>> TBDOCvqDataService::GetAttachementExternalReferences(
    const Invoice& theBDocInvoice, const String& theMessageId) {
  if (!theBDocInvoice) return nullptr;
  std::unique_ptr<std::vector<String>> uris;
  for (int32_t i = 0; i < theBDocInvoice->GetAdditionalDocRefCount(); ++i) {
    const auto reference = theBDocInvoice->GetAdditionalDocRef(i);
    if (!reference->GetIsExternal()) continue;
    if (!uris) uris = std::make_unique<std::vector<String>>();
    uris->push_back(reference->GetUri());
    // Runs once per external reference: three of them find the head and write the same true three
    // times.
    UpdateMessageLedgerAttachmentFlag(theMessageId, true);
  }
  return uris;
}

// Only sets the flag; the embedded bytes are not decoded here. The id goes to the look-up by
// record id, so it must be that of a ledger head, whatever the parameter's name suggests.
void TBDOCvqDataService::GetAttachmentsEmbedded(const Invoice& theBDocInvoice,
                                                int32_t invoiceHeadRecId) {
  if (!theBDocInvoice) return;
  for (int32_t i = 0; i < theBDocInvoice->GetAdditionalDocRefCount(); ++i) {
    if (theBDocInvoice->GetAdditionalDocRef(i)->GetIsEmbedded()) {
      UpdateMessageLedgerAttachmentFlag(invoiceHeadRecId, true);
    }
  }
}

// The file name is stored as a memo under the ledger head table's id, so theRecId must be a ledger
// head's record id and not an invoice's.
void TBDOCvqDataService::LinkAttachementToInvoice(const String& theFileName, int32_t theRecId) {
  TvqDefaultDatabase& database = Database();
  database.InsertUpdateGeMemo(kLedgerHeadTableId, theRecId, kAttachmentMemoMiscId, 0, theFileName,
                              String(), 0, &database);
}

}  // namespace brennic
