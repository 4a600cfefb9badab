#pragma once

#include <QVariant>

/// What every connection to a store holds to, the rebuilding one as well.
namespace Platform::SqlBinding {

/// The value as the store keeps it: a date in the form of `toStoredDate`, empty text as ''.
QVariant bindable(const QVariant& value);
/// A writing statement that the host refuses, as on a full disk.
bool isRefused(const QString& statement);

} // namespace Platform::SqlBinding
