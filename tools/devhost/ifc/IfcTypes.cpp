#include "ifc/IfcTypes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ifc {

namespace {

// The project, the spatial elements and the elements of IFC2X3 and IFC4. Openings and other
// features that cut their host are left out: a model tree does not show them.
constexpr std::string_view kShownTypes[] = {
    "IfcProject",
    // spatial structure
    "IfcSite",
    "IfcBuilding",
    "IfcBuildingStorey",
    "IfcSpace",
    "IfcExternalSpatialElement",
    "IfcSpatialZone",
    // building elements
    "IfcBeam",
    "IfcBeamStandardCase",
    "IfcBuildingElement",
    "IfcBuildingElementComponent",
    "IfcBuildingElementPart",
    "IfcBuildingElementProxy",
    "IfcChimney",
    "IfcColumn",
    "IfcColumnStandardCase",
    "IfcCovering",
    "IfcCurtainWall",
    "IfcDoor",
    "IfcDoorStandardCase",
    "IfcFooting",
    "IfcMember",
    "IfcMemberStandardCase",
    "IfcPile",
    "IfcPlate",
    "IfcPlateStandardCase",
    "IfcRailing",
    "IfcRamp",
    "IfcRampFlight",
    "IfcRoof",
    "IfcShadingDevice",
    "IfcSlab",
    "IfcSlabElementedCase",
    "IfcSlabStandardCase",
    "IfcStair",
    "IfcStairFlight",
    "IfcWall",
    "IfcWallElementedCase",
    "IfcWallStandardCase",
    "IfcWindow",
    "IfcWindowStandardCase",
    // components, reinforcement, assemblies and other elements
    "IfcCivilElement",
    "IfcDiscreteAccessory",
    "IfcElectricalElement",
    "IfcElementAssembly",
    "IfcElementComponent",
    "IfcEquipmentElement",
    "IfcFastener",
    "IfcFurnishingElement",
    "IfcFurniture",
    "IfcGeographicElement",
    "IfcMechanicalFastener",
    "IfcProjectionElement",
    "IfcReinforcingBar",
    "IfcReinforcingElement",
    "IfcReinforcingMesh",
    "IfcSurfaceFeature",
    "IfcSystemFurnitureElement",
    "IfcTendon",
    "IfcTendonAnchor",
    "IfcTransportElement",
    "IfcVibrationIsolator",
    "IfcVirtualElement",
    // distribution elements
    "IfcActuator",
    "IfcAirTerminal",
    "IfcAirTerminalBox",
    "IfcAirToAirHeatRecovery",
    "IfcAlarm",
    "IfcAudioVisualAppliance",
    "IfcBoiler",
    "IfcBurner",
    "IfcCableCarrierFitting",
    "IfcCableCarrierSegment",
    "IfcCableFitting",
    "IfcCableSegment",
    "IfcChiller",
    "IfcCoil",
    "IfcCommunicationsAppliance",
    "IfcCompressor",
    "IfcCondenser",
    "IfcController",
    "IfcCooledBeam",
    "IfcCoolingTower",
    "IfcDamper",
    "IfcDistributionChamberElement",
    "IfcDistributionControlElement",
    "IfcDistributionElement",
    "IfcDistributionFlowElement",
    "IfcDuctFitting",
    "IfcDuctSegment",
    "IfcDuctSilencer",
    "IfcElectricAppliance",
    "IfcElectricDistributionBoard",
    "IfcElectricFlowStorageDevice",
    "IfcElectricGenerator",
    "IfcElectricMotor",
    "IfcElectricTimeControl",
    "IfcEnergyConversionDevice",
    "IfcEngine",
    "IfcEvaporativeCooler",
    "IfcEvaporator",
    "IfcFan",
    "IfcFilter",
    "IfcFireSuppressionTerminal",
    "IfcFlowController",
    "IfcFlowFitting",
    "IfcFlowInstrument",
    "IfcFlowMeter",
    "IfcFlowMovingDevice",
    "IfcFlowSegment",
    "IfcFlowStorageDevice",
    "IfcFlowTerminal",
    "IfcFlowTreatmentDevice",
    "IfcHeatExchanger",
    "IfcHumidifier",
    "IfcInterceptor",
    "IfcJunctionBox",
    "IfcLamp",
    "IfcLightFixture",
    "IfcMedicalDevice",
    "IfcMotorConnection",
    "IfcOutlet",
    "IfcPipeFitting",
    "IfcPipeSegment",
    "IfcProtectiveDevice",
    "IfcProtectiveDeviceTrippingUnit",
    "IfcPump",
    "IfcSanitaryTerminal",
    "IfcSensor",
    "IfcSolarDevice",
    "IfcSpaceHeater",
    "IfcStackTerminal",
    "IfcSwitchingDevice",
    "IfcTank",
    "IfcTransformer",
    "IfcTubeBundle",
    "IfcUnitaryControlElement",
    "IfcUnitaryEquipment",
    "IfcValve",
    "IfcWasteTerminal",
};

std::string Upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// Keyed by views of upper-case copies that live as long as the table, so that a lookup makes no
// string of its own.
const std::unordered_map<std::string_view, EntityKind>& Kinds() {
    static const std::vector<std::string> upperNames = [] {
        std::vector<std::string> names;
        for (std::string_view name : kShownTypes) {
            names.push_back(Upper(name));
        }
        return names;
    }();
    static const std::unordered_map<std::string_view, EntityKind> kinds = [] {
        std::unordered_map<std::string_view, EntityKind> table;
        for (std::size_t i = 0; i < upperNames.size(); ++i) {
            table.emplace(upperNames[i], EntityKind{EntityRole::Shown, kShownTypes[i]});
        }
        table.emplace("IFCRELAGGREGATES", EntityKind{EntityRole::Aggregates, "IfcRelAggregates"});
        table.emplace("IFCRELNESTS", EntityKind{EntityRole::Nests, "IfcRelNests"});
        table.emplace("IFCRELCONTAINEDINSPATIALSTRUCTURE",
                      EntityKind{EntityRole::Contains, "IfcRelContainedInSpatialStructure"});
        return table;
    }();
    return kinds;
}

}  // namespace

EntityKind ClassifyEntity(std::string_view upperName) {
    const auto& kinds = Kinds();
    // Every kept name begins with IFC; most skipped ones are rejected without hashing.
    if (upperName.size() < 6 || upperName.substr(0, 3) != "IFC") {
        return {};
    }
    auto found = kinds.find(upperName);
    return found == kinds.end() ? EntityKind{} : found->second;
}

}  // namespace ifc
