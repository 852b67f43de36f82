// The check of the three dimension codes a payables row names, while each dimension is in use.
#pragma once

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;
class TvqField;

// Fails each non-blank code of a dimension in use that names no row of that dimension.
void FailUnknownDimensions(TValidationMessages& messages, TvqDefaultDatabase& company,
                           TvqField* dim1, TvqField* dim2, TvqField* dim3);

}  // namespace brennic
