/*
 * Tests a model that notifies listeners by name, above all when one of them changes the list or
 * ends the model during a round. Listener notes each name it hears and then runs its reaction,
 * through which the tests make such changes. A listener added without a name is entered under
 * "all", which is a name like the others and no wildcard.
 */
#include "MyInterface/ModelBase.h"

#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyInterface;

namespace {

struct Listener : Platform::Object, IOnNotified {
    void OnNotified(const QString& name, const Notice& /*data*/) override {
        heard << name;
        if (reaction)
            reaction();
    }

    QStringList heard;
    std::function<void()> reaction;
};

} // namespace

TEST(ModelBase, NotifiesEachListenerOfThatVeryNameOnce) {
    ModelBase model;
    Listener named;
    Listener unnamed;
    model.AddListener(&named, "a");
    model.AddListener(&named, "a");
    model.AddListener(&named, "b");
    model.AddListener(&unnamed);
    // This listener is entered under "all" only, so removing "a" must leave it in place.
    model.RemoveListener(&unnamed, "a");
    for (const char* name : {"a", "b", "all", "c"})
        model.Notify(name);
    EXPECT_EQ(named.heard, (QStringList{"a", "b"}));
    EXPECT_EQ(unnamed.heard, QStringList{"all"});
}

TEST(ModelBase, AListenerMayChangeTheListWhileItIsNotified) {
    ModelBase model;
    Listener first;
    auto destroyed = std::make_unique<Listener>();
    Listener removed;
    Listener last;
    Listener added;
    for (Listener* listener : {&first, destroyed.get(), &removed, &last})
        model.AddListener(listener);
    // All of this happens during first's turn: the destroyed listener was not removed by hand, and
    // the added one must not be called in this round.
    first.reaction = [&] {
        destroyed.reset();
        model.RemoveListener(&removed);
        model.AddListener(&added);
    };
    model.Notify("all");
    EXPECT_EQ(removed.heard + added.heard, QStringList());
    EXPECT_EQ(last.heard, QStringList{"all"});
}

TEST(ModelBase, AListenerMayEndTheModel) {
    auto model = std::make_unique<ModelBase>();
    Listener first;
    Listener second;
    model->AddListener(&first);
    model->AddListener(&second);
    // The model is gone when the reaction returns, so Notify() must neither touch it nor go on to
    // the second listener.
    first.reaction = [&] { model.reset(); };
    model->Notify("all");
    EXPECT_EQ(second.heard, QStringList());
}
