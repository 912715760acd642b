"""Small models that are not items: locks, markers, the things that pranks are played on, and the teaser props."""
