// Moving a record's links to another owner. A moved link is re-pointed in place: it keeps its
// RecordId, so its content rows, its two texts and its digest, all stored under that id, stay
// with it (a copy under a new id would lose them to the source's delete rule).
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"

namespace brennic {

using namespace file_links;

void TvqDefaultDatabase::MoveAllFileLinkAttachmentsFromRecordToRecord(
    int32_t tableIdFrom, int32_t tableRecordIdFrom, int32_t miscIdFrom, int32_t tableIdTo,
    int32_t tableRecordIdTo, int32_t miscIdTo) {
  InOneTransaction(*this, [&] {
    const std::vector<int32_t> ids =
        GetAllAttachmentFileLinkIDS(tableIdFrom, tableRecordIdFrom, miscIdFrom);
    SaveAllAttachmentFilesInListAs(ids, tableIdTo, tableRecordIdTo, miscIdTo);
  });
}

void TvqDefaultDatabase::SaveAllAttachmentFilesInListAs(const std::vector<int32_t>& filesToSave,
                                                        int32_t tableId, int32_t recordId,
                                                        int32_t miscId) {
  InOneTransaction(*this, [&] {
    TvqTable& links = FileLinkTables(*this, this).Links();
    const auto highest = HighestFileId(links, {Int(tableId), Int(recordId), Int(miscId)});
    int32_t nextFileId = highest ? *highest + 1 : 0;
    for (int32_t fileLinkId : filesToSave) {
      const bool moved = EditById(links, fileLinkId, [&] {
        Field(links, u"TableId").SetAsInteger(tableId);
        Field(links, u"TableRecordId").SetAsInteger(recordId);
        Field(links, u"MiscId").SetAsInteger(miscId);
        Field(links, u"FileId").SetAsInteger(nextFileId);
      });
      if (moved) ++nextFileId;
    }
  });
}

}  // namespace brennic
