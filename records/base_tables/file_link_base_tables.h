// The bases of the file-link tables (links of records to files, their folders and their stored
// content) and of the image-link table. Each fixes its file, data location, per-company flag and
// table id and binds its record definition; the table classes of tables/ge derive from them.
#pragma once

#include <cstdint>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class GeFileLinkObject;
class GeFilePathObject;
class GeFileDataObject;
class GEImageLinkObject;

// "GEFILELI.DAT": index 0 RecordId, index 1 (TableId, TableRecordId, MiscId, FileId).
class TBaseTableGeFileLink : public TvqTable {
 public:
  TBaseTableGeFileLink();
  // The bound record definition; null until the first open builds the fields.
  GeFileLinkObject* Obj() const { return fObj; }

 protected:
  // "Url", "FileCustomTextData" and "FileRawTextData", each of 10000 characters.
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  // The link's content rows, its two texts, its digest and the row, in one transaction of the
  // company database. Copies point at the link holding the content rows: a holder's rows stay
  // while a copy reads them, and the last copy of a holder already gone takes them.
  void InternalDelete() override;
  String ClassName() const override { return u"_TBaseTableGeFileLink"; }

 private:
  // The links whose content rows no other link reads once link id is gone: itself, and the
  // holder it points at when that holder's link is gone already.
  std::vector<int32_t> ContentLeftToNoOne(int32_t id);
  GeFileLinkObject* fObj = nullptr;
  TvqField *fUrl = nullptr, *fFileCustomTextData = nullptr, *fFileRawTextData = nullptr;
};

// "GEFILEPA.DAT": index 1 Path.
class TBaseTableGeFilePath : public TvqTable {
 public:
  TBaseTableGeFilePath();
  // The bound record definition; null until the first open builds the fields.
  GeFilePathObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeFilePath"; }

 private:
  GeFilePathObject* fObj = nullptr;
};

// "GEFILEDA.DAT": index 0 (HeadId, SequenceNumber), numbered on insert; the variable tail
// TheMemo is a blob.
class TBaseTableGeFileData : public TvqTable {
 public:
  TBaseTableGeFileData();
  // The bound record definition; null until the first open builds the fields.
  GeFileDataObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeFileData"; }

 private:
  GeFileDataObject* fObj = nullptr;
};

// "GEIMLINK.DAT": index 1 (ImageType, TableId, TableRecordId, SequenceNumber), index 2 begins
// with (TableId, TableRecordId).
class TBaseTableGeImageLink : public TvqTable {
 public:
  TBaseTableGeImageLink();
  // The bound record definition; null until the first open builds the fields.
  GEImageLinkObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeImageLink"; }

 private:
  GEImageLinkObject* fObj = nullptr;
};

}  // namespace brennic
