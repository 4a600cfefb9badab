/*
 * Builds a store page's address by adding the region to whatever query the review address already
 * has.
 */
#include "MyScene/Shared/A_StorePages.h"

#include "CONST/Const.h"

#include <QUrl>
#include <QUrlQuery>

namespace MyScene::Shared {

QString A_StorePages::GetURL(const QString& region) const {
    QUrl page(CONST::_text::REVIEW_URL);
    QUrlQuery query(page);
    // The fallback is the list's first entry, so "US" must stay in front.
    query.addQueryItem("region", stores_.contains(region) ? region : stores_.first());
    page.setQuery(query);
    return page.toString();
}

} // namespace MyScene::Shared
