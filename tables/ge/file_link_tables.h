// The company's file links: links of records to files on disk, in the database or on the web
// (GEFILELI), the folders they name (GEFILEPA) and the stored content in pieces (GEFILEDA). The
// rules are the base classes' and the company database's (file_links.cpp).
#pragma once

#include "records/base_tables/file_link_base_tables.h"

namespace brennic {

class TTableGeFileLink : public TBaseTableGeFileLink {
 protected:
  String ClassName() const override { return u"_TTableGeFileLink"; }
};

class TTableGeFilePath : public TBaseTableGeFilePath {
 protected:
  String ClassName() const override { return u"_TTableGeFilePath"; }
};

class TTableGeFileData : public TBaseTableGeFileData {
 protected:
  String ClassName() const override { return u"_TTableGeFileData"; }
};

}  // namespace brennic
