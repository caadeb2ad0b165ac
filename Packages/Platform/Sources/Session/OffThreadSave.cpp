#include "Session/OffThreadSave.h"

#include <mutex>
#include <vector>

namespace {

struct OffThreadSaves {
    std::mutex lock;
    std::vector<std::function<void()>*> saves;
};

// Never destroyed: the watch thread may run the saves while exit() takes the statics away.
OffThreadSaves& offThreadSaves()
{
    static OffThreadSaves* const saves = new OffThreadSaves;
    return *saves;
}

}

OffThreadSave::OffThreadSave(std::function<void()> save) : m_save(std::move(save))
{
    OffThreadSaves& saves = offThreadSaves();
    const std::lock_guard guard(saves.lock);
    saves.saves.push_back(&m_save);
}

OffThreadSave::~OffThreadSave()
{
    OffThreadSaves& saves = offThreadSaves();
    const std::lock_guard guard(saves.lock);
    std::erase(saves.saves, &m_save);
}

void OffThreadSave::runAll()
{
    OffThreadSaves& saves = offThreadSaves();
    // Held throughout: an owner going away meanwhile waits until its save has run.
    const std::lock_guard guard(saves.lock);
    for (std::function<void()>* save : saves.saves)
        (*save)();
}
