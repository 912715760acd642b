from items.discovery import model_targets

TARGETS = model_targets("props")
