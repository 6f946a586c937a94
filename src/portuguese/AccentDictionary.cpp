#include "portuguese/AccentDictionary.h"

#include <QCoreApplication>
#include <QPointer>

#include <thread>

namespace {

dictionary::LanguageData LoadInstalled(dictionary::Language language)
{
    return dictionary::LoadLanguage(language, dictionary::DictionaryFolders({}));
}

}  // namespace

AccentDictionary::AccentDictionary(QObject* parent) : QObject(parent), loader_(&LoadInstalled) {}

AccentDictionary::~AccentDictionary()
{
    for (std::thread& load : loads_) load.join();
}

void AccentDictionary::SetLanguage(dictionary::Language language)
{
    if (language == language_) return;
    language_ = language;
    ++generation_;
    restorer_.reset();
    data_.reset();
    loading_ = false;
}

const dictionary::AccentRestorer* AccentDictionary::Restorer()
{
    if (restorer_ || loading_) return restorer_.get();
    loading_ = true;
    QPointer<AccentDictionary> self(this);
    const unsigned generation = generation_;
    loads_.emplace_back([self, generation, loader = loader_, language = language_] {
        auto data = std::make_shared<dictionary::LanguageData>(loader(language));
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;  // the program is ending
        QMetaObject::invokeMethod(
            application,
            [self, data, generation] {
                if (self) self->Install(data, generation);
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

void AccentDictionary::Install(std::shared_ptr<dictionary::LanguageData> data, unsigned generation)
{
    if (generation != generation_) return;
    loading_ = false;
    data_ = std::move(data);
    restorer_ = std::make_unique<dictionary::AccentRestorer>(*data_->model, data_->speller.get());
    emit Ready();
}
