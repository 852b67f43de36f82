// The display set-up of the sales heads' and lines' fields (views, links, decimals, options,
// labels, visibility) after their fields are made. No record data is changed.
#pragma once

namespace brennic {

class SOHeadObject;
class SOLineObject;
class TvqDefaultDatabase;

void SetupSoHeadFields(SOHeadObject& head, TvqDefaultDatabase& database);
void SetupSoLineFields(SOLineObject& line, TvqDefaultDatabase& database);

}  // namespace brennic
