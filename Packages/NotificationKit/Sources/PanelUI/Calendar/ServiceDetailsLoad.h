#pragma once

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A calendar or reminder card model's load: awaits the service's details for the item, keeps
// them and whether the item matched nothing in the model's two members (announcing `changed`
// only when either differs), runs `onLoaded` (while the model is there), and finishes the
// returned future once they are in, also when the model went away meanwhile.
template <typename Model, typename Details>
QFuture<void> loadServiceDetails(Model* model, QCoro::Task<std::optional<Details>> fetch,
                                 std::optional<Details> Model::*details, bool Model::*isUnmatched,
                                 std::function<void()> onLoaded = {})
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> loaded = promise->future();
    QPointer<Model> self(model);
    std::move(fetch).then([self, promise, details, isUnmatched, onLoaded = std::move(onLoaded)](std::optional<Details> fetched) {
        if (self) {
            const bool unmatched = !fetched.has_value();
            if (fetched != (*self).*details || unmatched != (*self).*isUnmatched) {
                (*self).*details = std::move(fetched);
                (*self).*isUnmatched = unmatched;
                emit self->changed();
            }
            if (self && onLoaded)
                onLoaded();
        }
        promise->finish();
    });
    return loaded;
}

// A card model's lookups of details the service could not give when the card loaded (access
// not decided yet, calendars still being read): one at a time, and a change while one runs
// owes one more after it.
class DetailsLookups {
public:
    // Whether a lookup may start now; if not, one is owed for when the running one ends.
    bool mayStart()
    {
        if (m_running == 0)
            return true;
        m_owed = true;
        return false;
    }
    void started() { ++m_running; }
    // Whether the lookup that ended owes another.
    bool ended()
    {
        --m_running;
        return std::exchange(m_owed, false);
    }

private:
    int m_running = 0;
    bool m_owed = false;
};
