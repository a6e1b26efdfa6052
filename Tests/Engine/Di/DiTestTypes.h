/*
 * Supplies interfaces with implementations to bind, and components that ask for them. Services
 * built by the container take their dependencies as constructor parameters, while clients get
 * theirs through Inject, which passes a member function to the injector to be called with resolved
 * services. Client pointers start null, so a test can tell a client that was not injected.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Di/Installer.h"

// Small services and clients shared by the injection tests. Every notable step is appended to
// Events() so tests can check what happened and in which order.
namespace Quillbarrow::Tests::Di {

std::vector<std::string>& Events();

struct IGridService {
    virtual ~IGridService() = default;
};
struct ISoundService {
    virtual ~ISoundService() = default;
};
struct IDataSaveLoadDal {
    virtual ~IDataSaveLoadDal() = default;
};
struct ISaveLoadService {
    virtual ~ISaveLoadService() = default;
    [[nodiscard]] virtual IDataSaveLoadDal& Dal() const = 0;
};
struct IWalletData {
    virtual ~IWalletData() = default;
};

// Being both a component and a service lets a binding find it in the scene's hierarchy and hand it
// out by its interface.
class GridManager : public Engine::Component, public IGridService {};
class SoundManager : public Engine::Component, public ISoundService {};

class DataSaveLoadDal : public IDataSaveLoadDal {
public:
    DataSaveLoadDal() { Events().push_back("Dal built"); }
};

class SaveLoadManager : public ISaveLoadService {
public:
    // Keeps a reference, not a copy, so the Dal has to outlive this object.
    explicit SaveLoadManager(IDataSaveLoadDal& dal) : _dal(dal) {
        Events().push_back("SaveLoadManager built");
    }
    ~SaveLoadManager() override { Events().push_back("SaveLoadManager released"); }
    [[nodiscard]] IDataSaveLoadDal& Dal() const override { return _dal; }

private:
    IDataSaveLoadDal& _dal;
};

// Two services that need each other.
struct IChicken {
    virtual ~IChicken() = default;
};
struct IEgg {
    virtual ~IEgg() = default;
};
struct Chicken : IChicken {
    // Takes its dependency by pointer while Egg takes one by reference, so the cycle runs through
    // both parameter forms.
    explicit Chicken(IEgg*) {}
};
struct Egg : IEgg {
    explicit Egg(IChicken&) {}
};

// Loaded through the runtime's resources; "Missing/..." paths fail to load.
class WalletData : public IWalletData {
public:
    // A null result signals that loading failed.
    static std::shared_ptr<WalletData> LoadResource(const std::string&, const std::string& file);
};

// Wraps a callable so that each test can state its bindings inline instead of declaring an
// installer class.
class TestInstaller : public Engine::Installer {
public:
    explicit TestInstaller(std::function<void(Engine::Container&)> install)
        : _install(std::move(install)) {}
    void InstallBindings(Engine::Container& container) override { _install(container); }

private:
    std::function<void(Engine::Container&)> _install;
};

class BaseClient : public Engine::Component, public Engine::IInjectable {
public:
    explicit BaseClient(std::string name) : _name(std::move(name)) {}
    void Inject(Engine::Injector& injector) override {
        // The member is private; naming it here, inside the class, is what makes it reachable for
        // the injector.
        injector.Invoke(*this, &BaseClient::Constructor);
    }

    ISoundService* sound = nullptr;

protected:
    void Awake() override { Events().push_back(_name + " Awake"); }
    void Note(const std::string& what) { Events().push_back(_name + " " + what); }

private:
    void Constructor(ISoundService& soundService) {
        sound = &soundService;
        Note("BaseClient::Constructor");
    }

    std::string _name;
};

class DerivedClient : public BaseClient {
public:
    using BaseClient::BaseClient;
    void Inject(Engine::Injector& injector) override {
        // The base goes first, so sound is set before the derived method runs. Without this call
        // sound would stay null, since this override replaces the base's Inject.
        BaseClient::Inject(injector);
        injector.Invoke(*this, &DerivedClient::Constructor);
    }

    IGridService* grid = nullptr;
    ISaveLoadService* save = nullptr;

private:
    // Hides the base method of the same name and does not override it, so both run, each through
    // its own Invoke. One parameter is a pointer and the other a reference; both are resolved.
    void Constructor(IGridService* gridService, ISaveLoadService& saveLoadService) {
        grid = gridService;
        save = &saveLoadService;
        Note("DerivedClient::Constructor");
    }
};

class WalletClient : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &WalletClient::Constructor1);
    }
    IWalletData* wallet = nullptr;

private:
    void Constructor1(IWalletData& walletData) { wallet = &walletData; }
};

}  // namespace Quillbarrow::Tests::Di
